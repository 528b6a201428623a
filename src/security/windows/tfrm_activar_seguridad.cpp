/*
 * Builds the security on/off dialog on the shared layout, sized to its contents and centred on the
 * screen. Activar and Desactivar record the chosen state in `activar`, then compare the typed user
 * and code with the installation's switch settings. A match accepts the dialog; a mismatch shows
 * an error and keeps the dialog open.
 */
#include "tfrm_activar_seguridad.h"

#include "dialogo_comun.h"
#include "installation_settings.h"
#include "mensajes.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>

Tfrm_activar_seguridad::Tfrm_activar_seguridad(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frm_activar_seguridad"));
    setWindowTitle(QStringLiteral("Activacion de la Seguridad del Sistema"));
    creo_controles();
    // Runs after the controls exist, so the size fits them.
    termino_dialogo(this);
}

void Tfrm_activar_seguridad::creo_controles()
{
    QGridLayout *grilla = preparo_dialogo(this);
    usuario = agrego_fila(grilla, "usuario", QStringLiteral("Usuario:"));
    password = agrego_fila(grilla, "password", QStringLiteral("Password:"));
    campo_de_clave(password);
    connect(agrego_boton(this, "btnActivar", QStringLiteral("Activar")), &QPushButton::clicked,
            this, [this] { pido_estado(true); });
    connect(agrego_boton(this, "btnDesactivar", QStringLiteral("Desactivar")),
            &QPushButton::clicked, this, [this] { pido_estado(false); });
}

void Tfrm_activar_seguridad::pido_estado(bool estado)
{
    // Stored even when the check fails, so `activar` only means something after the dialog is
    // accepted.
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
