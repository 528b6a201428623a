/*
 * Runs a Python HTTP(S) server script as a child process and talks to it one line at a time over
 * its standard input and output. The constructor reads the port the script prints first. enqueue
 * and misbehave send an "answer" line carrying compact JSON, and takeRequests sends "requests" and
 * parses the JSON array it gets back. Each command waits for exactly one reply line, so calls must
 * strictly alternate. Bodies cross the pipe as Base64 and headers as name-value arrays, so any
 * bytes and repeated names survive.
 */
#include "http_peer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

// Bounds every wait for start, write, reply and exit; when it runs out, the loops give up and
// readLine returns an empty line.
constexpr int kWaitMilliseconds = 15000;

QString peerScript()
{
    return qEnvironmentVariable("QM_SOURCE_DIR") + QStringLiteral("/tests/net/http_peer.py");
}

QJsonArray headerArray(const QList<QPair<QString, QString>> &headers)
{
    QJsonArray array;
    for (const auto &[name, value] : headers)
        array.append(QJsonArray{name, value});
    return array;
}

QList<QPair<QString, QString>> headerList(const QJsonArray &array)
{
    QList<QPair<QString, QString>> headers;
    for (const QJsonValue &pair : array)
        headers.append({pair.toArray().at(0).toString(), pair.toArray().at(1).toString()});
    return headers;
}

}  // namespace

HttpPeer::HttpPeer(const QString &certificateFile, const QString &keyFile)
    : https_(!certificateFile.isEmpty())
{
    QStringList arguments{peerScript()};
    if (https_)
        arguments << QStringLiteral("--cert") << certificateFile << QStringLiteral("--key") << keyFile;
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start(QStringLiteral("/usr/bin/python3"), arguments);
    if (!process_.waitForStarted(kWaitMilliseconds))
        ADD_FAILURE() << "the HTTP peer did not start: " << process_.errorString().toStdString();
    // Waits until a whole line is buffered, since the port may arrive in pieces; the loop ends
    // early on the first wait that times out.
    while (!process_.canReadLine() && process_.waitForReadyRead(kWaitMilliseconds)) {
    }
    // An empty or non-numeric line converts to 0, which the next check reports as a non-fatal
    // failure, so construction always finishes.
    port_ = process_.readLine().trimmed().toInt();
    if (port_ == 0)
        ADD_FAILURE() << "the HTTP peer did not report its port";
}

HttpPeer::~HttpPeer()
{
    // Closing standard input ends the command stream; a peer still running after the wait is
    // killed, and the second wait reaps it.
    process_.closeWriteChannel();
    if (!process_.waitForFinished(kWaitMilliseconds))
        process_.kill();
    process_.waitForFinished(kWaitMilliseconds);
}

QString HttpPeer::url(const QString &path) const
{
    return QStringLiteral("%1://127.0.0.1:%2%3")
        .arg(https_ ? QStringLiteral("https") : QStringLiteral("http"))
        .arg(port_)
        .arg(path);
}

QByteArray HttpPeer::command(const QByteArray &line)
{
    // Commands go one per line, which is why JSON payloads are sent in compact form without line
    // breaks.
    process_.write(line + '\n');
    process_.waitForBytesWritten(kWaitMilliseconds);
    while (!process_.canReadLine() && process_.waitForReadyRead(kWaitMilliseconds)) {
    }
    return process_.readLine().trimmed();
}

void HttpPeer::enqueue(const Answer &answer)
{
    const QJsonObject object{{QStringLiteral("status"), answer.status},
                             {QStringLiteral("body_b64"), QString::fromLatin1(answer.body.toBase64())},
                             {QStringLiteral("headers"), headerArray(answer.headers)}};
    const QByteArray reply = command("answer " + QJsonDocument(object).toJson(QJsonDocument::Compact));
    EXPECT_EQ(reply, QByteArray("ok"));
}

void HttpPeer::misbehave(const char *how)
{
    const QJsonObject object{{QStringLiteral("misbehave"), QLatin1String(how)}};
    EXPECT_EQ(command("answer " + QJsonDocument(object).toJson(QJsonDocument::Compact)),
              QByteArray("ok"));
}

QList<HttpPeer::Request> HttpPeer::takeRequests()
{
    QList<Request> requests;
    // An empty or unparsable reply gives an empty array, so a broken peer shows up as no requests
    // rather than as an error.
    for (const QJsonValue &value : QJsonDocument::fromJson(command("requests")).array()) {
        const QJsonObject object = value.toObject();
        requests.append({object.value(QStringLiteral("method")).toString(),
                         object.value(QStringLiteral("path")).toString(),
                         headerList(object.value(QStringLiteral("headers")).toArray()),
                         QByteArray::fromBase64(object.value(QStringLiteral("body_b64"))
                                                    .toString()
                                                    .toLatin1())});
    }
    return requests;
}

QString HttpPeer::Request::header(const QString &name) const
{
    // The first matching entry wins when a name repeats; an absent header and an empty value both
    // give an empty string, and hasHeader tells them apart.
    for (const auto &[key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

bool HttpPeer::Request::hasHeader(const QString &name) const
{
    for (const auto &entry : headers) {
        if (entry.first.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}
