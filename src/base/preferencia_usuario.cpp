#include "preferencia_usuario.h"

#include "registry.h"

namespace {

constexpr Registry::Hive kUsuario = Registry::Hive::CurrentUser;

} // namespace

PreferenciaUsuario::PreferenciaUsuario(int id_usuario, QString nombre)
    : clave_(QStringLiteral("Software\\Quorvanta\\Cotizaciones\\Usuarios\\%1").arg(id_usuario))
    , nombre_(std::move(nombre))
{
}

bool PreferenciaUsuario::activa(bool por_defecto) const
{
    if (!Registry::valueExists(kUsuario, clave_, nombre_))
        return por_defecto;
    return Registry::readString(kUsuario, clave_, nombre_) == QLatin1String("1");
}

void PreferenciaUsuario::grabo(bool activa) const
{
    Registry::writeString(kUsuario, clave_, nombre_,
                          activa ? QStringLiteral("1") : QStringLiteral("0"));
}
