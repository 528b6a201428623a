#pragma once

#include "curl_session.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// The program's HTTP(S) client: one cookie store for all its requests, the installation's proxy,
// XML bodies in ISO-8859-1, the installation's stall and size limits. Guarded operations turn a
// request that got no whole answer into an empty body (Get and PostFile set httpRes to 404, Post
// leaves it) and keep the reason in lastError(); the others raise EHttpError.
class THttpsClient
{
public:
    THttpsClient();

    // Guarded GET; the body as text.
    QString Get(const QString &AUrl);
    // Unguarded GET; the body also copied into Ms.
    QString Get(const QString &AUrl, QByteArray &Ms);
    // Unguarded GET; the body.
    QByteArray GetStream(const QString &AUrl);
    // Guarded POST of the bytes.
    QString Post(const QString &AUrl, const QByteArray &ASource);
    // Guarded POST of the lines, each ended by CR LF, in the Windows 8-bit code page.
    QString Post(const QString &AUrl, const QStringList &ASource);
    // Guarded multipart POST: the field "upload" = "Upload" and the file part "userfile".
    QString PostFile(const QString &AUrl, const QByteArray &ASource, const QString &FileName);

    // HTTP authentication from ADUANA.INI, section CONFIG, keys USER and PASS.
    void SetDnaPass();
    // The program-wide proxy, else the one of the registry, else none.
    void seteo_proxy();
    // The requests from now on are shown to the user under text while they run, and can be
    // cancelled there; empty (the default): not shown.
    void showProgress(const QString &text);

    // Extra request headers, one "Name: value" line each.
    QStringList &Headers() { return FHeaders; }

    // Why the last request got no answer; empty when it got one.
    const QString &lastError() const { return lastError_; }

    // A response body as text: UTF-8 when it is valid UTF-8, else the Windows 8-bit code page.
    static QString BodyText(const QByteArray &body);

    QByteArray Ss;  // the last response body
    int httpRes = 0;
    QString SoapAction;

private:
    // Runs the request into Ss and sets httpRes; raises EHttpError when no answer arrives.
    void run(CurlSession::Request request);
    // Runs it, swallowing a failure (the body stays empty); false when it failed.
    bool runGuarded(CurlSession::Request request);
    QStringList requestHeaders(CurlSession::Method method) const;

    CurlSession session_;
    QStringList FHeaders;
    QString lastError_;
    QString progressText_;
};
