#pragma once

#include "thttpsclientproxy.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

// One libcurl handle kept for an object's life, so that its cookies, open connections and TLS
// sessions carry over from one request to the next. Certificates are checked against the
// system's store (plus the installation's extra CA file) and only TLS 1.2 or later is offered.
// Every request runs within the installation's stall and size limits (CurlTransferGuard).
class CurlSession
{
public:
    // A part of a multipart form: a plain field, or a file when fileName is set.
    struct FormPart
    {
        QString name;
        QByteArray data;
        QString fileName;
    };

    enum class Method { Get, Post, Multipart };

    struct Request
    {
        QString url;
        Method method = Method::Get;
        QByteArray body;        // Post
        QList<FormPart> form;   // Multipart
        QStringList headers;    // "Name: value"
        QString progressText;   // what the user is shown while it runs; empty: not shown
    };

    CurlSession();
    ~CurlSession();
    CurlSession(const CurlSession &) = delete;
    CurlSession &operator=(const CurlSession &) = delete;

    // Basic authentication of the requests; names and passwords go in the Windows 8-bit code
    // page, as the vendor's servers read them.
    void setCredentials(const QString &user, const QString &password);
    void setProxy(const THttpsClientProxy &proxy);

    // Runs the request, appending the response body to `body`; returns the HTTP status. Raises
    // EHttpError when no whole answer arrives: unreachable, stalled, too large or cancelled.
    long perform(const Request &request, QByteArray &body);

private:
    class Impl;
    std::unique_ptr<Impl> d;
};
