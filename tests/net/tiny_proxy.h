#pragma once

#include <QProcess>
#include <QString>

// Debian's tinyproxy on a free port of 127.0.0.1 with a private configuration that asks for
// basic authentication with the given user and password.
class TinyProxy
{
public:
    TinyProxy(const QString &directory, int port, const QString &user, const QString &password);
    ~TinyProxy();
    TinyProxy(const TinyProxy &) = delete;
    TinyProxy &operator=(const TinyProxy &) = delete;

    int port() const { return port_; }

private:
    QProcess process_;
    int port_;
};
