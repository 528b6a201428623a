/*
 * Stores a per-user boolean as "1" or "0" under a key joining the name and user id, such as
 * "panel_7" for user 7; any other stored text reads as false.
 */
#include "preferencia_usuario.h"

#include "settings_store.h"

PreferenciaUsuario::PreferenciaUsuario(int id_usuario, QString nombre)
    : clave_(QStringLiteral("%1_%2").arg(nombre).arg(id_usuario))
{
}

bool PreferenciaUsuario::activa(bool por_defecto) const
{
    const QString guardada = leo_registro(clave_);
    return guardada.isEmpty() ? por_defecto : guardada == QLatin1String("1");
}

void PreferenciaUsuario::grabo(bool activa) const
{
    grabo_registro(clave_, activa ? QStringLiteral("1") : QStringLiteral("0"));
}
