/*
 * Provides shared helpers for the mail tests. They build mail settings aimed at a local SMTP peer,
 * write scratch files and installation values, and read the parts of a message the peer recorded
 * as JSON. Installation values go to cotizaciones.ini under the system settings directory, and
 * TearDown deletes that file so values do not carry between tests.
 */
#include "mail_fixture.h"

#include "settings_location.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QSettings>

void MailTest::TearDown()
{
    // Deletes the file setInstallationValue writes.
    QFile::remove(SettingsLocation::systemDirectory() + QStringLiteral("/cotizaciones.ini"));
}

MailSettings MailTest::settingsOf(const SmtpPeer &peer, const QString &login)
{
    MailSettings settings;
    settings.host = QStringLiteral("127.0.0.1");
    settings.puerto = QString::number(peer.port());
    // The login value is passed through unchanged.
    settings.login = login;
    return settings;
}

QString MailTest::writeFile(const QString &name, const QByteArray &contents) const
{
    const QString path = folder.filePath(name);
    QFile file(path);
    // A failed open is reported without stopping the test, and the path is returned either way.
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(contents);
    return path;
}

void MailTest::setInstallationValue(const QString &key, const QString &value)
{
    QDir().mkpath(SettingsLocation::systemDirectory());
    QSettings settings(SettingsLocation::systemDirectory() + QStringLiteral("/cotizaciones.ini"),
                       QSettings::IniFormat);
    // QSettings writes the value when it is destroyed at the end of this function.
    settings.setValue(QStringLiteral("Instalacion/") + key, value);
}

// Returns the body of the first part with this MIME type whose attachment status matches attached.
// A part counts as an attachment when it has a file name, so the inline HTML and an attached HTML
// copy are told apart. Returns empty when no part matches.
QString MailTest::partBody(const QJsonObject &message, const QString &type, bool attached)
{
    for (const QJsonValue &value : message.value(QStringLiteral("parts")).toArray()) {
        const QJsonObject part = value.toObject();
        const bool isAttachment = !part.value(QStringLiteral("filename")).toString().isEmpty();
        if (part.value(QStringLiteral("type")).toString() == type && isAttachment == attached)
            return part.value(QStringLiteral("body")).toString();
    }
    return QString();
}

// Lists the MIME types in part order, attachments included.
QStringList MailTest::partTypes(const QJsonObject &message)
{
    QStringList types;
    for (const QJsonValue &value : message.value(QStringLiteral("parts")).toArray())
        types << value.toObject().value(QStringLiteral("type")).toString();
    return types;
}
