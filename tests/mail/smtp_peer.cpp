/*
 * Runs tests/mail/smtp_server.py under /usr/bin/python3 as a child process for each SmtpPeer, on a
 * port that was free a moment earlier, and tells it through QM_SMTP_DIR to write into the object's
 * temporary folder. messages() and authentications() read back the JSON files the server leaves
 * there. The constructor returns only once the server greets a connection or the wait runs out;
 * the destructor stops the process and waits for it. Every problem is reported as a non-fatal
 * gtest failure, so a test keeps running and then fails on what it reads.
 */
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

SmtpPeer::SmtpPeer() : SmtpPeer(Options{}) {}

// port_ is filled before the process starts, because the server is told which port to listen on.
SmtpPeer::SmtpPeer(const Options &options) : port_(closedPort())
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Keeps Python from writing compiled bytecode files into the source tree.
    environment.insert(QStringLiteral("PYTHONDONTWRITEBYTECODE"), QStringLiteral("1"));
    environment.insert(QStringLiteral("QM_SMTP_DIR"), dir_.path());
    QStringList arguments{
        qEnvironmentVariable("QM_SOURCE_DIR") + QStringLiteral("/tests/mail/smtp_server.py"),
        QStringLiteral("--port"), QString::number(port_)};
    if (!options.certificateFile.isEmpty())
        arguments << QStringLiteral("--tlscert") << options.certificateFile
                  << QStringLiteral("--tlskey") << options.keyFile;
    if (options.authentication)
        arguments << QStringLiteral("--auth");
    if (options.refusesLogins)
        arguments << QStringLiteral("--refuse-logins");
    if (options.stallsAfterGreeting)
        arguments << QStringLiteral("--stall");
    // Zero or less passes no limit, so the server keeps its default.
    if (options.maxMessageBytes > 0)
        arguments << QStringLiteral("--max-bytes") << QString::number(options.maxMessageBytes);
    process_.setProcessEnvironment(environment);
    // The server's output goes straight to the test's own output.
    process_.setProcessChannelMode(QProcess::ForwardedChannels);
    process_.start(QStringLiteral("/usr/bin/python3"), arguments);
    if (!process_.waitForStarted(kWaitMilliseconds))
        ADD_FAILURE() << "the SMTP server did not start: " << process_.errorString().toStdString();
    waitUntilListening();
}

SmtpPeer::~SmtpPeer()
{
    // Asks the process to stop first and kills it only if it has not ended within the wait; the
    // last wait collects the process either way.
    process_.terminate();
    if (!process_.waitForFinished(kWaitMilliseconds))
        process_.kill();
    process_.waitForFinished(kWaitMilliseconds);
}

QList<QJsonObject> SmtpPeer::messages() const
{
    QList<QJsonObject> result;
    const QDir folder(dir_.path());
    // Files are read in name order; a file that cannot be opened records a failure and adds an
    // empty object.
    for (const QString &name : folder.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name)) {
        QFile file(folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        result << QJsonDocument::fromJson(file.readAll()).object();
    }
    return result;
}

QList<QJsonObject> SmtpPeer::authentications() const
{
    QFile file(QDir(dir_.path()).filePath(QStringLiteral("auth.jsonl")));
    QList<QJsonObject> attempts;
    // No file yet means no attempt was made, so the list is empty.
    if (!file.open(QIODevice::ReadOnly))
        return attempts;
    while (!file.atEnd())
        attempts << QJsonDocument::fromJson(file.readLine()).object();
    return attempts;
}

int SmtpPeer::closedPort()
{
    // Listening without a port lets the system pick a free one; the server closes when it goes out
    // of scope, so nothing listens there on return.
    QTcpServer server;
    EXPECT_TRUE(server.listen(QHostAddress::LocalHost));
    return server.serverPort();
}

// The server is ready once it answers a connection with its greeting.
void SmtpPeer::waitUntilListening()
{
    // At most 150 rounds, each waiting up to 100 ms to connect and then pausing 100 ms, and only
    // while the process runs; waitForReadyRead succeeds on the server's first bytes, its greeting.
    for (int attempt = 0; attempt < 150 && process_.state() == QProcess::Running; ++attempt) {
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(port_));
        if (socket.waitForConnected(100) && socket.waitForReadyRead(kWaitMilliseconds))
            return;
        // Acts as the pause between rounds and ends the loop early once the process has exited.
        process_.waitForFinished(100);
    }
    ADD_FAILURE() << "the SMTP server did not answer on port " << port_;
}
