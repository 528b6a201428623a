/*
 * Checks a password change typed into the dialog and closes it as accepted or cancelled. The
 * constructor builds a read-only user field and three masked password fields. "Aceptar" runs
 * primera_falla, which returns the first failing check together with the field to focus. rechazo
 * then shows that message, counts it in veces, and rejects the dialog once kIntentosMaximos
 * failures are reached. The caller fills passwd and the length limits before showing the dialog.
 */
#include "tseg_cambiar_clave.h"

#include "dialogo_comun.h"
#include "mensajes.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Fills the length-policy message; limite is the word "minimo" or "maximo", as primera_falla
// passes it.
QString largo_fuera_de_politica(const QString &limite, int caracteres)
{
    return QStringLiteral("La Nueva contraseña no cumple %1 definido (%2 caracteres)")
        .arg(limite)
        .arg(caracteres);
}

}  // namespace

Tseg_cambiar_clave::Tseg_cambiar_clave(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("seg_cambiar_clave"));
    setWindowTitle(QStringLiteral("Cambiar Clave del usuario"));
    creo_controles();
    termino_dialogo(this);
}

void Tseg_cambiar_clave::creo_controles()
{
    QGridLayout *grilla = preparo_dialogo(this);
    usuario = agrego_fila(grilla, "usuario", QStringLiteral("Usuario:"));
    usuario->setReadOnly(true);
    usuario->setEnabled(false);
    pass_ant = agrego_fila(grilla, "pass_ant", QStringLiteral("Contraseña Anterior:"));
    pass1 = agrego_fila(grilla, "pass1", QStringLiteral("Contraseña Nueva:"));
    pass2 = agrego_fila(grilla, "pass2", QStringLiteral("Contraseña Nueva:"));
    for (QLineEdit *campo : {pass_ant, pass1, pass2})
        campo_de_clave(campo);

    QPushButton *aceptar = agrego_boton(this, "btnAceptar", QStringLiteral("Aceptar"));
    aceptar->setDefault(true);
    connect(aceptar, &QPushButton::clicked, this, &Tseg_cambiar_clave::btnAceptarClick);
    connect(agrego_boton(this, "btnCancelar", QStringLiteral("Cancelar")), &QPushButton::clicked,
            this, &QDialog::reject);
}

void Tseg_cambiar_clave::btnAceptarClick()
{
    const Falla falla = primera_falla();
    if (falla.mensaje.isEmpty())
        accept();
    else
        rechazo(falla);
}

QString Tseg_cambiar_clave::clave_nueva() const
{
    return texto_tecleado(pass1);
}

Tseg_cambiar_clave::Falla Tseg_cambiar_clave::primera_falla() const
{
    const QString nueva = clave_nueva();
    // Length is checked before the old password, so a new password that is too short is reported
    // even when the old one is wrong. With largo_minimo 8 and a new password of 6 characters, this
    // returns the minimo message with 8.
    if (largo_minimo > 0 && nueva.size() < largo_minimo)
        return {largo_fuera_de_politica(QStringLiteral("minimo"), largo_minimo), pass1};
    if (largo_maximo > 0 && nueva.size() > largo_maximo)
        return {largo_fuera_de_politica(QStringLiteral("maximo"), largo_maximo), pass1};
    if (texto_tecleado(pass_ant) != passwd)
        return {QStringLiteral("La Password anterior ingresada no es valida."), pass_ant};
    // A mismatch puts focus on the first new-password field, not on the confirmation field.
    if (nueva != texto_tecleado(pass2))
        return {QStringLiteral("La contraseña no se confirmo correctamente. Asegurese que la "
                               "Contraseña y la confirmacion sean identicas"),
                pass1};
    if (nueva == passwd)
        return {QStringLiteral("La Nueva contraseña no puede ser igual a la anterior"), pass1};
    return {QString(), nullptr};
}

void Tseg_cambiar_clave::rechazo(const Falla &falla)
{
    mensaje_error(falla.mensaje);
    // veces is never reset, so failures add up across clicks. With kIntentosMaximos at 3, the
    // third failure rejects the dialog instead of moving the focus.
    if (++veces >= kIntentosMaximos) {
        reject();
        return;
    }
    falla.foco->setFocus();
}
