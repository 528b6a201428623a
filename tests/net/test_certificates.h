#pragma once

#include <QString>

// A private certificate authority and a server certificate it signed for 127.0.0.1, made with
// the openssl command in a folder of the test.
class TestCertificates
{
public:
    explicit TestCertificates(const QString &directory);

    QString authorityFile() const { return directory_ + QStringLiteral("/ca.crt"); }
    QString serverCertificateFile() const { return directory_ + QStringLiteral("/server.crt"); }
    QString serverKeyFile() const { return directory_ + QStringLiteral("/server.key"); }

private:
    void openssl(const QStringList &arguments) const;

    QString directory_;
};
