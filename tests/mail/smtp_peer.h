#pragma once

#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// A real SMTP server on 127.0.0.1 (aiosmtpd under Debian's python, smtp_server.py with the
// handler smtp_capture.py): refuses recipients whose address starts with "rechazado", and keeps
// every accepted message parsed (envelope, decoded headers, leaf parts, whether it came
// encrypted).
class SmtpPeer
{
public:
    struct Options
    {
        QString certificateFile;  // with keyFile: STARTTLS offered, not required
        QString keyFile;
        bool authentication = false;  // AUTH offered on every connection, each attempt recorded
        bool refusesLogins = false;        // with authentication: every attempt refused
        bool stallsAfterGreeting = false;  // EHLO answered, the next command never
        int maxMessageBytes = 0;           // larger messages refused; 0: the server's default
    };

    SmtpPeer();
    explicit SmtpPeer(const Options &options);
    ~SmtpPeer();
    SmtpPeer(const SmtpPeer &) = delete;
    SmtpPeer &operator=(const SmtpPeer &) = delete;

    int port() const { return port_; }
    // The messages accepted so far, in the order they arrived.
    QList<QJsonObject> messages() const;
    // The authentications attempted so far: login, password, tls (a boolean).
    QList<QJsonObject> authentications() const;

    // A port of 127.0.0.1 nothing listens on.
    static int closedPort();

private:
    void waitUntilListening();

    QTemporaryDir dir_;
    QProcess process_;
    int port_ = 0;
};
