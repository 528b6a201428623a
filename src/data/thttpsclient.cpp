/*
 * Performs the program's HTTP(S) requests through one CurlSession. Each public call builds a
 * request with requestOf. run adds the headers and progress text, clears the previous body and
 * error, and stores the status in httpRes. On EHttpError, run empties the body, keeps the message
 * in lastError_, and raises again. runGuarded turns that into false for the guarded calls.
 * BodyText decodes the body for the text-returning calls.
 */
#include "thttpsclient.h"

#include "ehttperror.h"
#include "settings_store.h"
#include "windows1252.h"

#include <QStringDecoder>

namespace {

// The status guarded Get and PostFile report when no answer arrived.
constexpr int kFailedStatus = 404;
const QString kLineBreak = QStringLiteral("\r\n");

CurlSession::Request requestOf(const QString &url, CurlSession::Method method,
                               const QByteArray &body = {})
{
    CurlSession::Request request;
    request.url = url;
    request.method = method;
    request.body = body;
    return request;
}

CurlSession::Request getOf(const QString &url)
{
    return requestOf(url, CurlSession::Method::Get);
}

CurlSession::Request postOf(const QString &url, const QByteArray &body)
{
    return requestOf(url, CurlSession::Method::Post, body);
}

}  // namespace

THttpsClient::THttpsClient()
{
    seteo_proxy();
}

QStringList THttpsClient::requestHeaders(CurlSession::Method method) const
{
    // "Expect:" keeps libcurl from waiting for a 100 Continue the servers never send.
    QStringList headers{QStringLiteral("Connection: Keep-Alive"), QStringLiteral("Expect:")};
    // The Content-Type line is added only to plain POST. Multipart requests leave it out.
    if (method == CurlSession::Method::Post)
        headers << QStringLiteral("Content-Type: text/xml;charset=ISO-8859-1");
    if (!SoapAction.isEmpty())
        headers << QStringLiteral("SOAPAction: ") + SoapAction;
    // Caller headers from Headers() come after the built-in ones.
    return headers + FHeaders;
}

void THttpsClient::run(CurlSession::Request request)
{
    request.headers = requestHeaders(request.method);
    request.progressText = progressText_;
    // Body and error are cleared before performing, so a failed request never shows the previous
    // answer.
    Ss.clear();
    lastError_.clear();
    try {
        httpRes = static_cast<int>(session_.perform(request, Ss));
    } catch (const EHttpError &error) {
        // A partial body received before the failure is dropped.
        Ss.clear();
        lastError_ = error.message();
        // Raising again lets unguarded callers such as GetStream see the failure, while runGuarded
        // catches it.
        throw;
    }
}

bool THttpsClient::runGuarded(CurlSession::Request request)
{
    try {
        run(std::move(request));
        return true;
    } catch (const EHttpError &) {
        return false;
    }
}

QString THttpsClient::Get(const QString &AUrl)
{
    if (!runGuarded(getOf(AUrl)))
        httpRes = kFailedStatus;
    return BodyText(Ss);
}

QString THttpsClient::Get(const QString &AUrl, QByteArray &Ms)
{
    run(getOf(AUrl));
    Ms = Ss;
    return BodyText(Ss);
}

QByteArray THttpsClient::GetStream(const QString &AUrl)
{
    run(getOf(AUrl));
    return Ss;
}

QString THttpsClient::Post(const QString &AUrl, const QByteArray &ASource)
{
    // The result is ignored, so on failure httpRes keeps the previous request's value and Ss stays
    // empty.
    runGuarded(postOf(AUrl, ASource));
    return BodyText(Ss);
}

QString THttpsClient::Post(const QString &AUrl, const QStringList &ASource)
{
    QString text;
    for (const QString &line : ASource)
        text += line + kLineBreak;
    return Post(AUrl, Windows1252::encode(text));
}

QString THttpsClient::PostFile(const QString &AUrl, const QByteArray &ASource,
                               const QString &FileName)
{
    CurlSession::Request request = requestOf(AUrl, CurlSession::Method::Multipart);
    // Two form parts: a plain field "upload" with value "Upload", and "userfile" carrying the
    // bytes under FileName.
    request.form = {{QStringLiteral("upload"), QByteArrayLiteral("Upload"), {}},
                    {QStringLiteral("userfile"), ASource, FileName}};
    if (!runGuarded(std::move(request)))
        httpRes = kFailedStatus;
    return BodyText(Ss);
}

void THttpsClient::showProgress(const QString &text)
{
    progressText_ = text;
}

void THttpsClient::SetDnaPass()
{
    const QString file = QStringLiteral("ADUANA.INI");
    const QString section = QStringLiteral("CONFIG");
    session_.setCredentials(leo_config(file, section, QStringLiteral("USER")),
                            leo_config(file, section, QStringLiteral("PASS")));
}

void THttpsClient::seteo_proxy()
{
    session_.setProxy(THttpsClientProxy::inEffect());
}

QString THttpsClient::BodyText(const QByteArray &body)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(body);
    // A single byte sequence that is not valid UTF-8 makes the whole body decode through the
    // Windows code page.
    return utf8.hasError() ? Windows1252::decode(body) : text;
}
