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

QString InstallationSettings::vendorWebServer()
{
    QString address = value(QStringLiteral("VendorWebServer"),
                            QStringLiteral("https://www.quorvanta.com"));
    while (address.endsWith(QLatin1Char('/')))
        address.chop(1);
    return address;
}

QString InstallationSettings::approvalAnswerUrl()
{
    return value(QStringLiteral("ApprovalAnswerUrl"),
                 QStringLiteral("https://www.quorvanta.com/cotizaciones/respuesta"));
}

QString InstallationSettings::extraCaFile()
{
    return value(QStringLiteral("ExtraCaFile"), QString());
}
