/*
 * Builds the new-user dialog on a user object shared with its caller. A click on "Crear" resets
 * that object and runs the checks of primera_falla. On success it copies the edits into the
 * object, saves it, resets it again and empties the edits for the next user. The password-length
 * limits come from the caller through largo_minimo and largo_maximo.
 */
#include "tseg_frmusuario.h"

#include "controles_administracion.h"
#include "dialogo_comun.h"
#include "mensajes.h"
#include "stored_password.h"
#include "tusuario.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QLineEdit *creo_edit(QFormLayout *formulario, const char *nombre, const QString &etiqueta,
                     int largo)
{
    auto *edit = new QLineEdit;
    edit->setObjectName(QLatin1String(nombre));
    // This caps what can be typed, so longer text never reaches the shared user.
    edit->setMaxLength(largo);
    formulario->addRow(etiqueta, edit);
    return edit;
}

}  // namespace

Tseg_frmusuario::Tseg_frmusuario(Tusuario &usuario_compartido, QWidget *parent)
    : QDialog(parent), usuario_(usuario_compartido)
{
    setObjectName(QStringLiteral("seg_frmusuario"));
    setWindowTitle(QStringLiteral("Usuario Nuevo"));
    creo_controles();
    fijo_y_centrado(this);
}

void Tseg_frmusuario::creo_controles()
{
    auto *layout = new QVBoxLayout(this);
    auto *formulario = new QFormLayout;
    usuario = creo_edit(formulario, "usuario", QStringLiteral("Nombre de Usuario:"), 50);
    nombre = creo_edit(formulario, "nombre", QStringLiteral("Nombre Completo:"), 200);
    pass1 = creo_edit(formulario, "pass1", QStringLiteral("Contraseña:"), 50);
    pass2 = creo_edit(formulario, "pass2", QStringLiteral("Confirmar Contraseña:"), 50);
    mail = creo_edit(formulario, "mail", QStringLiteral("Correo Electronico:"), 200);
    campo_de_clave(pass1);
    campo_de_clave(pass2);
    usuario->setMinimumWidth(260);
    layout->addLayout(formulario);
    crear_ = creo_botones(this, layout, QStringLiteral("Crear"), QStringLiteral("Cerrar"));
    crear_->setEnabled(false);
    // Any non-empty text enables "Crear", including a name of blanks only.
    connect(usuario, &QLineEdit::textChanged, this,
            [this](const QString &texto) { crear_->setEnabled(!texto.isEmpty()); });
    connect(crear_, &QPushButton::clicked, this, &Tseg_frmusuario::crearClick);
}

void Tseg_frmusuario::cargo_form()
{
    for (QLineEdit *edit : {usuario, nombre, pass1, pass2, mail})
        edit->clear();
}

void Tseg_frmusuario::crearClick()
{
    usuario_.inicializar();
    const auto [mensaje, foco] = primera_falla();
    if (foco != nullptr) {
        mensaje_error(mensaje);
        foco->setFocus();
        return;
    }
    salvo_usuario();
    // The object is reset after the save, so the next user starts from an empty object rather than
    // the one just saved.
    usuario_.inicializar();
    cargo_form();
}

std::pair<QString, QLineEdit *> Tseg_frmusuario::primera_falla()
{
    // The checks run in this order and stop at the first failure: duplicate login, mismatched
    // confirmation, then length.
    if (usuario_.doy_codigo_usuario(usuario->text()) >= 0)
        return {QStringLiteral("Usuario ya existe"), usuario};
    if (pass1->text() != pass2->text())
        return {clave_no_confirmada(), pass2};
    const int largo = static_cast<int>(pass1->text().size());
    // A limit of 0 is not checked, and the length is the QString size. With largo_minimo 6 and
    // largo_maximo 0, "abc" (3) fails and any password of 6 or more passes.
    if ((largo_minimo > 0 && largo < largo_minimo) || (largo_maximo > 0 && largo > largo_maximo))
        return {QStringLiteral("La contraseña no cumple con los largos establecidos, Largo mayor "
                               "a: %1 y menor que: %2")
                    .arg(largo_minimo)
                    .arg(largo_maximo),
                pass1};
    return {QString(), nullptr};
}

void Tseg_frmusuario::salvo_usuario()
{
    usuario_.nombre = nombre->text();
    usuario_.id = 0;
    // What is stored is StoredPassword::encode of the typed password, not the typed text itself.
    usuario_.password = StoredPassword::encode(pass1->text());
    usuario_.usuario = usuario->text();
    usuario_.mail = mail->text();
    usuario_.salvo();
}
