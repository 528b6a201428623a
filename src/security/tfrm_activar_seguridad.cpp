/*
 * Builds the fixed dialog that turns system security on or off. Both buttons first record the
 * chosen state in `activar`, then check the typed user and code against the installation settings.
 * A match accepts the dialog; anything else shows an error and leaves it open. So `activar` only
 * means something after the dialog is accepted.
 */
#include "tfrm_activar_seguridad.h"

#include "dialogo_comun.h"
#include "installation_settings.h"
#include "mensajes.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

// The shared top of both buttons, which sit below the second row at 44.
constexpr int kArribaBotones = 84;

}  // namespace

Tfrm_activar_seguridad::Tfrm_activar_seguridad(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frm_activar_seguridad"));
    setWindowTitle(QStringLiteral("Activacion de la Seguridad del Sistema"));
    fijo_y_centro_dialogo(this, 270, 124);
    creo_controles();
}

void Tfrm_activar_seguridad::creo_controles()
{
    usuario = creo_fila(this, "usuario", QStringLiteral("Usuario:"), {16, 19},
                        QRect(88, 16, 160, 21));
    password = creo_fila(this, "password", QStringLiteral("Password:"), {16, 47},
                         QRect(88, 44, 160, 21));
    campo_de_clave(password);
    connect(creo_boton(this, "btnActivar", QStringLiteral("Activar"), {40, kArribaBotones}),
            &QPushButton::clicked, this, [this] { pido_estado(true); });
    connect(creo_boton(this, "btnDesactivar", QStringLiteral("Desactivar"), {140, kArribaBotones}),
            &QPushButton::clicked, this, [this] { pido_estado(false); });
}

void Tfrm_activar_seguridad::pido_estado(bool estado)
{
    // Set before the check, so a failed attempt also changes `activar`.
    activar = estado;
    if (credenciales_validas())
        accept();
    else
        mensaje_error(QStringLiteral("Usuario/Password invalidos"));
}

// Exact comparisons: case matters.
bool Tfrm_activar_seguridad::credenciales_validas() const
{
    // When the installation defines no switch user or code, each setting falls back to its
    // built-in default.
    const QString usuario_habilitado = InstallationSettings::value(
        QStringLiteral("SecuritySwitchUser"), QStringLiteral("administrador"));
    const QString codigo_de_acceso = InstallationSettings::value(
        QStringLiteral("SecuritySwitchCode"), QStringLiteral("pumalerto"));
    return usuario->text() == usuario_habilitado && password->text() == codigo_de_acceso;
}
