#pragma once

#include "mail_settings.h"
#include "smtp_peer.h"

#include <QJsonObject>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Mail settings that point at a test's SMTP server, a folder for the files a test prepares, and
// readers of the messages the server received. Installation settings a test writes are removed
// after it.
class MailTest : public ::testing::Test
{
public:
    // The decoded text of the leaf part of the given type; empty when there is none.
    static QString partBody(const QJsonObject &message, const QString &type, bool attached);
    static QStringList partTypes(const QJsonObject &message);

protected:
    void TearDown() override;
    static void setInstallationValue(const QString &key, const QString &value);

public:
    // The server's settings: plain connection unless login is "1".
    static MailSettings settingsOf(const SmtpPeer &peer, const QString &login = QStringLiteral("0"));

protected:
    QString writeFile(const QString &name, const QByteArray &contents) const;

    QTemporaryDir folder;
};
