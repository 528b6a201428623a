/*
 * Builds the user-and-password dialog in one of two layouts picked by Clase. A Disposicion holds
 * the size, the title, the label and edit columns, and whether the padlock picture is shown.
 * Aceptar accepts the dialog and Cancelar rejects it, and usuario and password read the edits back
 * without control characters.
 */
#include "login_dialog.h"

#include "candado.h"
#include "dialogo_comun.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// Positions in pixels from the dialog's top left corner.
struct LoginDialog::Disposicion
{
    QSize tamano;
    const char *titulo;
    int izquierda_etiquetas;
    int izquierda_campos;
    bool con_candado;
};

namespace {

constexpr int kMargenDerecho = 16;
constexpr int kAlturaCampo = 21;

void creo_candado(QWidget *padre)
{
    auto *dibujo = new QLabel(padre);
    dibujo->setObjectName(QStringLiteral("candado"));
    dibujo->setAttribute(Qt::WA_TranslucentBackground);
    dibujo->setPixmap(candado());
    dibujo->move(8, 20);
    dibujo->adjustSize();
}

// Example: in a 282-pixel dialog, an edit at x 120 is 282 − 120 − 16 = 146 wide and 21 high.
QRect marco_de_campo(const QWidget *dialogo, QPoint posicion)
{
    return {posicion, QSize(dialogo->width() - posicion.x() - kMargenDerecho, kAlturaCampo)};
}

}  // namespace

LoginDialog::LoginDialog(Clase clase, const QString &usuario_propuesto, QWidget *parent)
    : QDialog(parent)
{
    static const Disposicion ingreso{{282, 127}, "Ingrese Usuario y Contraseña", 50, 120, true};
    static const Disposicion validacion{
        {282, 121}, "Usuario y Contraseña de Validación", 16, 88, false};
    // Any Clase other than Ingreso gets the validation layout.
    const Disposicion &disposicion = clase == Clase::Ingreso ? ingreso : validacion;

    setWindowTitle(QString::fromUtf8(disposicion.titulo));
    // Must come before creo_controles: marco_de_campo reads width(), which holds the fixed width
    // only after this call.
    fijo_y_centro_dialogo(this, disposicion.tamano.width(), disposicion.tamano.height());
    creo_controles(disposicion, usuario_propuesto);
}

void LoginDialog::creo_controles(const Disposicion &disposicion,
                                 const QString &usuario_propuesto)
{
    if (disposicion.con_candado)
        creo_candado(this);
    edtUsuario = creo_fila(this, "edtUsuario", QStringLiteral("Usuario"),
                           {disposicion.izquierda_etiquetas, 16},
                           marco_de_campo(this, {disposicion.izquierda_campos, 8}));
    edtUsuario->setText(usuario_propuesto);
    edtPassword = creo_fila(this, "edtPassword", QStringLiteral("Contraseña"),
                            {disposicion.izquierda_etiquetas, 40},
                            marco_de_campo(this, {disposicion.izquierda_campos, 32}));
    campo_de_clave(edtPassword);
    creo_botones();
}

void LoginDialog::creo_botones()
{
    QPushButton *aceptar = creo_boton(this, "btnAceptar", QStringLiteral("Aceptar"), {48, 64});
    // As the default button, Aceptar is pressed by Enter in either edit.
    aceptar->setDefault(true);
    connect(aceptar, &QPushButton::clicked, this, &QDialog::accept);
    QPushButton *cancelar =
        creo_boton(this, "btnCancelar", QStringLiteral("Cancelar"), {152, 64});
    connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);

    // Tab order runs password, Aceptar, Cancelar, then user. Focus starts in the password edit,
    // below the proposed user name.
    setTabOrder(edtPassword, aceptar);
    setTabOrder(aceptar, cancelar);
    setTabOrder(cancelar, edtUsuario);
    edtPassword->setFocus();
}

QString LoginDialog::usuario() const
{
    return texto_tecleado(edtUsuario);
}

QString LoginDialog::password() const
{
    return texto_tecleado(edtPassword);
}
