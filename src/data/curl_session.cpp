/*
 * Runs HTTP(S) requests over one libcurl easy handle that Impl owns for the session's life. The
 * constructor initialises libcurl once per process and sets the options every request shares.
 * perform then adds the per-request headers, method and URL, re-reads the certificate settings,
 * and hands the transfer to a CurlTransferGuard. The write callback appendToBody fills the
 * caller's body within the guard's size limit. failureOf turns any failure into one Spanish
 * EHttpError message, preferring the guard's limit reason over libcurl's own code.
 */
#include "curl_session.h"

#include "curl_failure.h"
#include "curl_tls.h"
#include "curl_transfer_guard.h"
#include "ehttperror.h"
#include "windows1252.h"

#include <QUrl>

#include <curl/curl.h>

#include <mutex>

namespace {

// curl_global_init must run before the first handle is made, and it is not thread-safe; call_once
// runs it a single time even when the first sessions are created on several threads at once.
void initialiseLibraryOnce()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Where a response body goes, within the size limit of its transfer.
struct BodyTarget
{
    QByteArray &body;
    CurlTransferGuard &guard;
};

// This is libcurl's write callback. Returning fewer bytes than size * count makes libcurl stop the
// transfer with a write error, which is how a body over the limit ends the request. The guard has
// then marked the transfer too large, so failureOf reports the limit instead of the write error.
size_t appendToBody(char *data, size_t size, size_t count, void *target)
{
    auto *body = static_cast<BodyTarget *>(target);
    if (!body->guard.admits(size * count))
        return 0;
    body->body.append(data, static_cast<qsizetype>(size * count));
    return size * count;
}

// Maps the proxy's authentication setting to libcurl's bitmask; any value other than Basic, Digest
// or Ntlm gives CURLAUTH_NONE.
long proxyAuthenticationOf(int autentication)
{
    switch (autentication) {
    case THttpsClientProxy::Basic:
        return CURLAUTH_BASIC;
    case THttpsClientProxy::Digest:
        return CURLAUTH_DIGEST;
    case THttpsClientProxy::Ntlm:
        return CURLAUTH_NTLM;
    default:
        return CURLAUTH_NONE;
    }
}

// Frees what one request handed to libcurl once the request is over.
class RequestResources
{
public:
    explicit RequestResources(CURL *handle) : handle_(handle) {}
    ~RequestResources()
    {
        curl_slist_free_all(headers_);
        curl_mime_free(mime_);
    }
    RequestResources(const RequestResources &) = delete;
    RequestResources &operator=(const RequestResources &) = delete;

    // curl_slist_append copies the string, so the temporary UTF-8 buffer may end with the
    // statement.
    void addHeader(const QString &line)
    {
        headers_ = curl_slist_append(headers_, line.toUtf8().constData());
    }
    curl_slist *headers() const { return headers_; }

    // The name, data and file name are copied into the mime part by libcurl, so temporaries are
    // enough here. A part with an empty fileName is sent as a plain field. The form is freed by
    // the destructor, after perform has detached it from the handle.
    curl_mime *form(const QList<CurlSession::FormPart> &parts)
    {
        mime_ = curl_mime_init(handle_);
        for (const CurlSession::FormPart &part : parts) {
            curl_mimepart *field = curl_mime_addpart(mime_);
            curl_mime_name(field, part.name.toUtf8().constData());
            curl_mime_data(field, part.data.constData(), static_cast<size_t>(part.data.size()));
            if (!part.fileName.isEmpty())
                curl_mime_filename(field, part.fileName.toUtf8().constData());
        }
        return mime_;
    }

private:
    CURL *handle_;
    curl_slist *headers_ = nullptr;
    curl_mime *mime_ = nullptr;
};

}  // namespace

class CurlSession::Impl
{
public:
    Impl()
    {
        initialiseLibraryOnce();
        handle = curl_easy_init();
        if (handle == nullptr)
            throw EHttpError(QStringLiteral("No se pudo crear el cliente HTTP"));
        setFixedOptions();
    }

    ~Impl() { curl_easy_cleanup(handle); }

    void setFixedOptions()
    {
        // Keeps libcurl from using signals for its timeouts, which is required when transfers may
        // run outside the main thread.
        curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(handle, CURLOPT_COOKIEFILE, "");  // cookie engine, in memory only
        curl_easy_setopt(handle, CURLOPT_HTTP_VERSION, CURL_HTTP_VERSION_1_1);
        // A URL with any other scheme fails with libcurl's unsupported-protocol error.
        curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(handle, CURLOPT_PROXY, "");  // no proxy unless one is set
        // The buffer is a member array, so its address stays valid for the handle's whole life;
        // libcurl writes its message here when a transfer fails.
        curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, errorText);
        curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, appendToBody);
    }

    // Read again for every request, so a changed installation setting counts at once.
    void verifyCertificates()
    {
        try {
            verifico_certificados(handle);
        } catch (const std::runtime_error &error) {
            throw EHttpError(QString::fromStdString(error.what()));
        }
    }

    // The explicit POST size lets a body that contains zero bytes be sent whole. libcurl reads
    // request.body in place, so the body must stay unchanged until perform returns.
    void setMethod(const Request &request, RequestResources &resources)
    {
        switch (request.method) {
        case Method::Get:
            curl_easy_setopt(handle, CURLOPT_HTTPGET, 1L);
            break;
        case Method::Post:
            curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE,
                             static_cast<curl_off_t>(request.body.size()));
            curl_easy_setopt(handle, CURLOPT_POSTFIELDS, request.body.constData());
            break;
        case Method::Multipart:
            curl_easy_setopt(handle, CURLOPT_MIMEPOST, resources.form(request.form));
            break;
        }
    }

    // The limit the transfer broke, else what went wrong with the server; the address asked
    // for goes with libcurl's own explanation as the detail.
    QString failureOf(CURLcode result, const CurlTransferGuard &guard, const QString &url) const
    {
        // A guard reason wins even when libcurl's code names something else. For example, an
        // oversized body comes back from libcurl as a write error but is reported as the size
        // limit.
        const QString limit = guard.failure(result);
        if (!limit.isEmpty())
            return CurlFailure::withDetail(limit, url);
        const CurlFailure failure(handle, result, errorText);
        return CurlFailure::withDetail(failure.sentence(serverOf(url)),
                                       url + QStringLiteral(": ") + failure.detail());
    }

    static QString serverOf(const QString &url)
    {
        const QUrl address(url);
        const int defaultPort = address.scheme() == QLatin1String("https") ? 443 : 80;
        return CurlFailure::server(QStringLiteral("el servidor"), address.host(),
                                   address.port(defaultPort));
    }

    CURL *handle = nullptr;
    // Holds CURL_ERROR_SIZE bytes, as libcurl requires, and starts zeroed so it reads empty before
    // any failure.
    char errorText[CURL_ERROR_SIZE] = {};
};

CurlSession::CurlSession() : d(std::make_unique<Impl>()) {}

CurlSession::~CurlSession() = default;

// These options stay on the handle for every later request of the session. libcurl copies string
// options when they are set, so the encoded temporaries are enough.
void CurlSession::setCredentials(const QString &user, const QString &password)
{
    curl_easy_setopt(d->handle, CURLOPT_HTTPAUTH, CURLAUTH_BASIC);
    curl_easy_setopt(d->handle, CURLOPT_USERNAME, Windows1252::encode(user).constData());
    curl_easy_setopt(d->handle, CURLOPT_PASSWORD, Windows1252::encode(password).constData());
}

// An empty proxy string turns proxying off, including any proxy taken from environment variables.
// The port, authentication and credentials of an earlier proxy stay set on the handle but go
// unused.
void CurlSession::setProxy(const THttpsClientProxy &proxy)
{
    CURL *handle = d->handle;
    if (!proxy.enabled()) {
        curl_easy_setopt(handle, CURLOPT_PROXY, "");
        return;
    }
    curl_easy_setopt(handle, CURLOPT_PROXY, proxy.Host.trimmed().toUtf8().constData());
    curl_easy_setopt(handle, CURLOPT_PROXYPORT, static_cast<long>(proxy.Port));
    curl_easy_setopt(handle, CURLOPT_PROXYAUTH, proxyAuthenticationOf(proxy.Autentication));
    curl_easy_setopt(handle, CURLOPT_PROXYUSERNAME, Windows1252::encode(proxy.user).constData());
    curl_easy_setopt(handle, CURLOPT_PROXYPASSWORD,
                     Windows1252::encode(proxy.password).constData());
}

// The certificate options are set before the guard, whose constructor adds the timeouts and the
// progress callback. target and resources live on this stack for exactly one transfer.
long CurlSession::perform(const Request &request, QByteArray &body)
{
    CURL *handle = d->handle;
    RequestResources resources(handle);
    for (const QString &header : request.headers)
        resources.addHeader(header);
    d->verifyCertificates();
    d->setMethod(request, resources);
    // A new guard for each request re-reads the installation's limits and starts the stall timer
    // just before the transfer.
    CurlTransferGuard guard(handle);
    BodyTarget target{body, guard};
    curl_easy_setopt(handle, CURLOPT_URL, request.url.toUtf8().constData());
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, resources.headers());
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &target);
    // Emptied so that failureOf sees only this transfer's message, never one left by an earlier
    // request.
    d->errorText[0] = '\0';
    const auto result = static_cast<CURLcode>(guard.perform(request.progressText));
    // The handle outlives resources, whose destructor frees the header list and the form on return
    // or when the error is thrown. Detaching them here keeps a later request from pointing at
    // freed memory.
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, nullptr);
    curl_easy_setopt(handle, CURLOPT_MIMEPOST, nullptr);
    if (result != CURLE_OK)
        throw EHttpError(d->failureOf(result, guard, request.url));
    // Any status, 4xx and 5xx included, is returned rather than raised; judging it is left to the
    // caller.
    long status = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    return status;
}
