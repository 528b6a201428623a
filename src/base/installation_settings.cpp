#include "installation_settings.h"

#include "settings_location.h"

#include <QSettings>

QString InstallationSettings::value(const QString &key, const QString &defaultValue)
{
    QSettings settings(SettingsLocation::systemDirectory() + QStringLiteral("/cotizaciones.ini"),
                       QSettings::IniFormat);
    settings.beginGroup(QStringLiteral("Instalacion"));
    return settings.value(key, defaultValue).toString();
}

QString InstallationSettings::databaseAdminPassword()
{
    return value(QStringLiteral("DatabaseAdminPassword"), QStringLiteral("vobrintal"));
}
