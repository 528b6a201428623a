#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QProcess>
#include <QString>
#include <QStringList>

// A real HTTP(S) server on 127.0.0.1 (tests/net/http_peer.py under Debian's python), which
// records every request and answers with the answers queued by the test.
class HttpPeer
{
public:
    struct Answer
    {
        int status = 200;
        QByteArray body;
        QList<QPair<QString, QString>> headers;
    };

    struct Request
    {
        QString method;
        QString path;
        QList<QPair<QString, QString>> headers;
        QByteArray body;

        // The value of the header (case does not matter); empty when absent.
        QString header(const QString &name) const;
        bool hasHeader(const QString &name) const;
    };

    // HTTPS when certificate and key files are given.
    explicit HttpPeer(const QString &certificateFile = {}, const QString &keyFile = {});
    ~HttpPeer();
    HttpPeer(const HttpPeer &) = delete;
    HttpPeer &operator=(const HttpPeer &) = delete;

    int port() const { return port_; }
    // The address of the path on this server.
    QString url(const QString &path) const;

    void enqueue(const Answer &answer);
    void enqueue(const QByteArray &body) { enqueue(Answer{200, body, {}}); }
    // The next request is never answered.
    void enqueueStall() { misbehave("stall"); }
    // The next request is answered with a body that never ends.
    void enqueueEndlessBody() { misbehave("endless"); }
    // The requests received since the last call.
    QList<Request> takeRequests();

private:
    QByteArray command(const QByteArray &line);
    void misbehave(const char *how);

    QProcess process_;
    int port_ = 0;
    bool https_ = false;
};
