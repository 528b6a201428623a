#include "installation_settings.h"

#include "settings_location.h"

#include <QSettings>

namespace {

// The setting as a positive whole number; the default when it is missing or anything else.
qint64 positiveValue(const QString &key, qint64 defaultValue)
{
    bool whole = false;
    const qint64 number = InstallationSettings::value(key, QString()).trimmed().toLongLong(&whole);
    return whole && number > 0 ? number : defaultValue;
}

// The setting as a positive whole number no larger than longest; the default as above.
int boundedValue(const QString &key, qint64 defaultValue, qint64 longest)
{
    return static_cast<int>(qMin(positiveValue(key, defaultValue), longest));
}

}  // namespace

namespace {

// The stored setting; invalid when missing.
QVariant storedValue(const QString &key)
{
    QSettings settings(SettingsLocation::systemDirectory() + QStringLiteral("/cotizaciones.ini"),
                       QSettings::IniFormat);
    settings.beginGroup(QStringLiteral("Instalacion"));
    return settings.value(key);
}

}  // namespace

QString InstallationSettings::value(const QString &key, const QString &defaultValue)
{
    const QVariant stored = storedValue(key);
    return stored.isValid() ? stored.toString() : defaultValue;
}

QString InstallationSettings::text(const QString &key)
{
    return storedValue(key).toStringList().join(QStringLiteral(", "));
}

namespace {

// The family's programs ship with one password for the database account, the first log-in of
// the administrator and the security switch; each has its own setting.
const QString kFamilyDefaultPassword = QStringLiteral("vobrintal");

}  // namespace

QString InstallationSettings::databaseAdminPassword()
{
    return value(QStringLiteral("DatabaseAdminPassword"), kFamilyDefaultPassword);
}

QString InstallationSettings::administratorFirstPassword()
{
    return value(QStringLiteral("AdministratorFirstPassword"), kFamilyDefaultPassword);
}

QString InstallationSettings::securitySwitchPassword()
{
    return value(QStringLiteral("SecuritySwitchPassword"), kFamilyDefaultPassword);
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

QByteArray InstallationSettings::answerLinkSecret()
{
    return value(QStringLiteral("RespuestasSecreto"), QString()).trimmed().toUtf8();
}

int InstallationSettings::answerLinkDays()
{
    constexpr qint64 kDefaultDays = 30;
    constexpr qint64 kLongestDays = 366;
    return boundedValue(QStringLiteral("RespuestasDiasValidez"), kDefaultDays, kLongestDays);
}

int InstallationSettings::quotationValidityDays()
{
    constexpr qint64 kDefaultDays = 30;
    constexpr qint64 kLongestDays = 10 * 366;
    return boundedValue(QStringLiteral("DiasVigencia"), kDefaultDays, kLongestDays);
}

QString InstallationSettings::extraCaFile()
{
    return value(QStringLiteral("ExtraCaFile"), QString());
}

int InstallationSettings::networkStallSeconds()
{
    constexpr qint64 kDefaultSeconds = 30;
    constexpr qint64 kLongestSeconds = 24 * 60 * 60;
    return boundedValue(QStringLiteral("NetworkStallSeconds"), kDefaultSeconds, kLongestSeconds);
}

qint64 InstallationSettings::networkMaxBytes()
{
    constexpr qint64 kDefaultBytes = 32 * 1024 * 1024;
    return positiveValue(QStringLiteral("NetworkMaxBytes"), kDefaultBytes);
}
