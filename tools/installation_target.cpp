/*
 * Turns the target's fields into the database list, data sources, settings paths and access that
 * the set-up and its checks share.
 */
#include "installation_target.h"

#include "settings_location.h"

QList<InstallationTarget::Database> InstallationTarget::databases() const
{
    // COTI must stay first and the order fixed: callers index findings and connections by this
    // position.
    return {{QStringLiteral("COTI"), QStringLiteral("coti"), coti},
            {QStringLiteral("DUA"), QStringLiteral("dua"), dua},
            {QStringLiteral("CONTAB"), QStringLiteral("contab"), contab},
            {QStringLiteral("ADUANA"), QStringLiteral("aduana"), aduana}};
}

SystemDataSources::PostgresSource InstallationTarget::dataSource(const Database &database) const
{
    return {database.alias, server, port, database.name};
}

IniFile::Access InstallationTarget::settingsAccess(const QString &group)
{
    // Mode 0640: read and write for the owner, read for the group, nothing for others.
    return {QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup, group};
}

QString InstallationTarget::installationSettingsPath()
{
    return SettingsLocation::systemDirectory() + QStringLiteral("/cotizaciones.ini");
}

QString InstallationTarget::mailSettingsPath()
{
    return SettingsLocation::systemDirectory() + QStringLiteral("/DUA.ini");
}

QStringList InstallationTarget::installationKeys() const
{
    // The same keys, in the same order, that writeSettings offers to addMissing.
    QStringList keys{QStringLiteral("DatabaseAdminPassword"), QStringLiteral("RespuestasSecreto")};
    for (const auto &[key, value] : office)
        keys << key;
    return keys;
}
