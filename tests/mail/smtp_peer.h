#pragma once

#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// A real SMTP server on 127.0.0.1 (aiosmtpd under Debian's python with the handler
// smtp_capture.py): refuses recipients whose address starts with "rechazado", offers STARTTLS
// when given a certificate, and keeps every accepted message parsed (envelope, decoded headers,
// leaf parts).
class SmtpPeer
{
public:
    explicit SmtpPeer(const QString &certificateFile = {}, const QString &keyFile = {});
    ~SmtpPeer();
    SmtpPeer(const SmtpPeer &) = delete;
    SmtpPeer &operator=(const SmtpPeer &) = delete;

    int port() const { return port_; }
    // The messages accepted so far, in the order they arrived.
    QList<QJsonObject> messages() const;

    // A port of 127.0.0.1 nothing listens on.
    static int closedPort();

private:
    void waitUntilListening();

    QTemporaryDir dir_;
    QProcess process_;
    int port_ = 0;
};
