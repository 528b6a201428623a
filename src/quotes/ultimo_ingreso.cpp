/*
 * Keeps each user's last log-in time in the settings under a key of its own. Each log-in replaces
 * the stored value, and the call returns the value it replaced.
 */
#include "ultimo_ingreso.h"

#include "fechas.h"
#include "settings_store.h"

#include <QString>

namespace {

const QString kFormato = QStringLiteral("yyyyMMddHHnn");

QString clave(int usuario)
{
    return QStringLiteral("UltimoIngreso_%1").arg(usuario);
}

} // namespace

std::optional<TDateTime> UltimoIngreso::registro(int usuario, TDateTime ahora)
{
    const TDateTime anterior = fecha_hora_de_texto(leo_registro(clave(usuario)));
    // The new time is written before returning, so the next call gets this log-in. For example,
    // user 12 uses the key "UltimoIngreso_12".
    grabo_registro(clave(usuario), ahora.format(kFormato));
    return anterior.isZero() ? std::nullopt : std::optional<TDateTime>(anterior);
}
