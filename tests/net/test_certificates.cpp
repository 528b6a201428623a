#include "test_certificates.h"

#include <QFile>
#include <QProcess>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

// Each request makes a new P-256 key; -nodes leaves it unencrypted so it can be loaded without a
// passphrase.
const QStringList kEcKey{QStringLiteral("-newkey"), QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
                         QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes")};

}  // namespace

TestCertificates::TestCertificates(const QString &directory) : directory_(directory)
{
    const QString extensions = directory_ + QStringLiteral("/server.ext");
    QFile file(extensions);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("subjectAltName=IP:127.0.0.1\n");
    file.close();
    openssl(QStringList{QStringLiteral("req"), QStringLiteral("-x509")} + kEcKey +
            QStringList{QStringLiteral("-keyout"), directory_ + QStringLiteral("/ca.key"),
                        QStringLiteral("-out"), authorityFile(), QStringLiteral("-days"),
                        QStringLiteral("2"), QStringLiteral("-subj"),
                        QStringLiteral("/CN=Quotation test authority")});
    openssl(QStringList{QStringLiteral("req")} + kEcKey +
            QStringList{QStringLiteral("-keyout"), serverKeyFile(), QStringLiteral("-out"),
                        directory_ + QStringLiteral("/server.csr"), QStringLiteral("-subj"),
                        QStringLiteral("/CN=127.0.0.1")});
    openssl({QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"),
             directory_ + QStringLiteral("/server.csr"), QStringLiteral("-CA"), authorityFile(),
             QStringLiteral("-CAkey"), directory_ + QStringLiteral("/ca.key"),
             QStringLiteral("-CAcreateserial"), QStringLiteral("-out"), serverCertificateFile(),
             QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-extfile"), extensions});
}

void TestCertificates::openssl(const QStringList &arguments) const
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral("openssl"), arguments);
    process.waitForFinished();
    EXPECT_EQ(process.exitCode(), 0) << process.readAll().toStdString();
}
