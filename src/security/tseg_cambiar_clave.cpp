/*
 * Builds the change-password dialog: a read-only user row, the old password, and the new one typed
 * twice. On Aceptar the checks run in a fixed order. The first failure shows its message and moves
 * the caret to the field at fault, and only a run with no failure accepts the dialog. Failures are
 * counted in `veces` across clicks, and the dialog is rejected once the count reaches the limit.
 */
#include "tseg_cambiar_clave.h"

#include "dialogo_comun.h"
#include "mensajes.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

// The shared top of both buttons, which sit below the fourth row at 100.
constexpr int kArribaBotones = 136;

QLineEdit *creo_fila_clave(QWidget *dialogo, const char *nombre, const char *etiqueta,
                           int arriba)
{
    // Each caption sits 3 pixels below its edit's top, and every edit starts at x 140.
    return creo_fila(dialogo, nombre, QString::fromUtf8(etiqueta), {16, arriba + 3},
                     QRect(140, arriba, 150, 21));
}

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
    fijo_y_centro_dialogo(this, 310, 176);
    creo_controles();
}

void Tseg_cambiar_clave::creo_controles()
{
    usuario = creo_fila_clave(this, "usuario", "Usuario:", 16);
    usuario->setReadOnly(true);
    usuario->setEnabled(false);
    pass_ant = creo_fila_clave(this, "pass_ant", "Contraseña Anterior:", 44);
    pass1 = creo_fila_clave(this, "pass1", "Contraseña Nueva:", 72);
    pass2 = creo_fila_clave(this, "pass2", "Contraseña Nueva:", 100);
    for (QLineEdit *campo : {pass_ant, pass1, pass2})
        campo_de_clave(campo);

    QPushButton *aceptar =
        creo_boton(this, "btnAceptar", QStringLiteral("Aceptar"), {70, kArribaBotones});
    aceptar->setDefault(true);
    connect(aceptar, &QPushButton::clicked, this, &Tseg_cambiar_clave::btnAceptarClick);
    connect(creo_boton(this, "btnCancelar", QStringLiteral("Cancelar"), {165, kArribaBotones}),
            &QPushButton::clicked, this, &QDialog::reject);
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
    // A limit of 0 or less turns that bound off. For example, a minimum of 8 with a 6-character
    // new password fails here, before the old password is checked.
    if (largo_minimo > 0 && nueva.size() < largo_minimo)
        return {largo_fuera_de_politica(QStringLiteral("minimo"), largo_minimo), pass1};
    if (largo_maximo > 0 && nueva.size() > largo_maximo)
        return {largo_fuera_de_politica(QStringLiteral("maximo"), largo_maximo), pass1};
    // The typed text is compared after its control characters are removed.
    if (texto_tecleado(pass_ant) != passwd)
        return {QStringLiteral("La Password anterior ingresada no es valida."), pass_ant};
    if (nueva != texto_tecleado(pass2))
        return {QStringLiteral("La contraseña no se confirmo correctamente. Asegurese que la "
                               "Contraseña y la confirmacion sean identicas"),
                pass1};
    // Reached only once both new fields match.
    if (nueva == passwd)
        return {QStringLiteral("La Nueva contraseña no puede ser igual a la anterior"), pass1};
    // An empty message means there is no failure.
    return {QString(), nullptr};
}

void Tseg_cambiar_clave::rechazo(const Falla &falla)
{
    mensaje_error(falla.mensaje);
    // Failures add up across clicks; when the count reaches kIntentosMaximos, the dialog is
    // rejected instead of refocused.
    if (++veces >= kIntentosMaximos) {
        reject();
        return;
    }
    falla.foco->setFocus();
}
