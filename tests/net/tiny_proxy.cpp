#include "tiny_proxy.h"

#include <QFile>
#include <QTcpSocket>
#include <QThread>

#include <gtest/gtest.h>

namespace {

// Whether something accepts connections on the port yet.
bool listening(int port)
{
    QTcpSocket socket;
    socket.connectToHost(QStringLiteral("127.0.0.1"), static_cast<quint16>(port));
    // Each probe waits at most 200 ms for the connection.
    return socket.waitForConnected(200);
}

}  // namespace

TinyProxy::TinyProxy(const QString &directory, int port, const QString &user,
                     const QString &password)
    : port_(port)
{
    const QString configuration = directory + QStringLiteral("/tinyproxy.conf");
    QFile file(configuration);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    // User, password and directory go through one multi-argument arg call, so a '%' inside any of
    // them is not read as another placeholder.
    file.write(QStringLiteral("Port %1\nListen 127.0.0.1\nTimeout 30\nMaxClients 8\n"
                              "Allow 127.0.0.1\nBasicAuth %2 %3\nLogLevel Error\n"
                              "LogFile \"%4/tinyproxy.log\"\n")
                   .arg(port)
                   .arg(user, password, directory)
                   .toUtf8());
    file.close();
    process_.setProcessChannelMode(QProcess::ForwardedChannels);
    // -d keeps tinyproxy in the foreground, so QProcess holds the real proxy and terminate reaches
    // it.
    process_.start(QStringLiteral("/usr/bin/tinyproxy"), {QStringLiteral("-d"), QStringLiteral("-c"), configuration});
    EXPECT_TRUE(process_.waitForStarted()) << process_.errorString().toStdString();
    // At most 50 rounds of a probe of up to 200 ms and a 100 ms sleep, about 15 s, then the
    // constructor returns even if nothing listens.
    for (int attempt = 0; attempt < 50 && !listening(port); ++attempt)
        QThread::msleep(100);
}

TinyProxy::~TinyProxy()
{
    process_.terminate();
    // Kill only if the process is still running after 5 s; the last wait lets the killed process
    // finish.
    if (!process_.waitForFinished(5000))
        process_.kill();
    process_.waitForFinished();
}
