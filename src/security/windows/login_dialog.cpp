/*
 * Builds the login or validation dialog on the shared layout. For a login, the rows start in
 * column 1, so the padlock can span both rows in column 0. A validation has no padlock, and its
 * rows start in column 0. The typed user and password are read back with control characters
 * removed.
 */
#include "login_dialog.h"

#include "candado.h"
#include "dialogo_comun.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The padlock left of the two rows.
void agrego_candado(QGridLayout *grilla)
{
    auto *dibujo = new QLabel(grilla->parentWidget());
    dibujo->setObjectName(QStringLiteral("candado"));
    dibujo->setAttribute(Qt::WA_TranslucentBackground);
    dibujo->setPixmap(candado());
    // Placed at row 0, column 0, spanning two rows, so it lines up with the two rows already in
    // column 1.
    grilla->addWidget(dibujo, 0, 0, 2, 1, Qt::AlignCenter);
}

}  // namespace

LoginDialog::LoginDialog(Clase clase, const QString &usuario_propuesto, QWidget *parent)
    : QDialog(parent)
{
    const bool ingreso = clase == Clase::Ingreso;
    setWindowTitle(ingreso ? QStringLiteral("Ingrese Usuario y Contraseña")
                           : QStringLiteral("Usuario y Contraseña de Validación"));
    QGridLayout *grilla = preparo_dialogo(this);
    const int columna = ingreso ? 1 : 0;
    edtUsuario = agrego_fila(grilla, "edtUsuario", QStringLiteral("Usuario"), columna);
    // The proposed name fills the user edit, while the caret starts in the password edit.
    edtUsuario->setText(usuario_propuesto);
    edtPassword = agrego_fila(grilla, "edtPassword", QStringLiteral("Contraseña"), columna);
    campo_de_clave(edtPassword);
    if (ingreso)
        agrego_candado(grilla);
    creo_botones();
    termino_dialogo(this);
}

void LoginDialog::creo_botones()
{
    QPushButton *aceptar = agrego_boton(this, "btnAceptar", QStringLiteral("Aceptar"));
    aceptar->setDefault(true);
    connect(aceptar, &QPushButton::clicked, this, &QDialog::accept);
    QPushButton *cancelar = agrego_boton(this, "btnCancelar", QStringLiteral("Cancelar"));
    connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);

    // Tab moves from the password to Aceptar, then Cancelar, and then back to the user edit.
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
