#include "smtp_peer.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QTcpServer>
#include <QTcpSocket>

#include <gtest/gtest.h>

namespace {

constexpr int kWaitMilliseconds = 15000;

}  // namespace

SmtpPeer::SmtpPeer(const QString &certificateFile, const QString &keyFile) : port_(closedPort())
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PYTHONPATH"),
                       qEnvironmentVariable("QM_SOURCE_DIR") + QStringLiteral("/tests/mail"));
    environment.insert(QStringLiteral("PYTHONDONTWRITEBYTECODE"), QStringLiteral("1"));
    environment.insert(QStringLiteral("QM_SMTP_DIR"), dir_.path());
    QStringList arguments{QStringLiteral("-m"), QStringLiteral("aiosmtpd"), QStringLiteral("-n"),
                          QStringLiteral("-c"), QStringLiteral("smtp_capture.Captura"),
                          QStringLiteral("-l"), QStringLiteral("127.0.0.1:%1").arg(port_)};
    if (!certificateFile.isEmpty())
        arguments << QStringLiteral("--tlscert") << certificateFile << QStringLiteral("--tlskey")
                  << keyFile << QStringLiteral("--no-requiretls");
    process_.setProcessEnvironment(environment);
    process_.setProcessChannelMode(QProcess::ForwardedChannels);
    process_.start(QStringLiteral("/usr/bin/python3"), arguments);
    if (!process_.waitForStarted(kWaitMilliseconds))
        ADD_FAILURE() << "the SMTP server did not start: " << process_.errorString().toStdString();
    waitUntilListening();
}

SmtpPeer::~SmtpPeer()
{
    process_.terminate();
    if (!process_.waitForFinished(kWaitMilliseconds))
        process_.kill();
    process_.waitForFinished(kWaitMilliseconds);
}

QList<QJsonObject> SmtpPeer::messages() const
{
    QList<QJsonObject> result;
    const QDir folder(dir_.path());
    for (const QString &name : folder.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name)) {
        QFile file(folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        result << QJsonDocument::fromJson(file.readAll()).object();
    }
    return result;
}

int SmtpPeer::closedPort()
{
    QTcpServer server;
    EXPECT_TRUE(server.listen(QHostAddress::LocalHost));
    return server.serverPort();
}

// The server is ready once it answers a connection with its greeting.
void SmtpPeer::waitUntilListening()
{
    for (int attempt = 0; attempt < 150 && process_.state() == QProcess::Running; ++attempt) {
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(port_));
        if (socket.waitForConnected(100) && socket.waitForReadyRead(kWaitMilliseconds))
            return;
        process_.waitForFinished(100);
    }
    ADD_FAILURE() << "the SMTP server did not answer on port " << port_;
}
