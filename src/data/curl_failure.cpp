/*
 * Turns a libcurl failure into a Spanish sentence for the user. The constructor keeps the result
 * code, the operating-system error libcurl recorded, and a detail text. The detail prefers the
 * caller's error buffer and falls back to curl_easy_strerror. sentence picks a message by result
 * code and looks at the system error only for failed connects. withDetail appends the detail, and
 * server formats the host and port shown in those messages.
 */
#include "curl_failure.h"

#include <curl/curl.h>

#ifdef _WIN32
#include <winsock2.h>
#else
#include <cerrno>
#endif

namespace {

#ifdef _WIN32
// Windows reports socket errors as WSA codes and other systems as errno values; CURLINFO_OS_ERRNO
// returns whichever the platform uses.
constexpr long kRefused = WSAECONNREFUSED;
constexpr long kNetworkUnreachable = WSAENETUNREACH;
constexpr long kHostUnreachable = WSAEHOSTUNREACH;
#else
constexpr long kRefused = ECONNREFUSED;
constexpr long kNetworkUnreachable = ENETUNREACH;
constexpr long kHostUnreachable = EHOSTUNREACH;
#endif

const QString kNoSecureConnection =
    QStringLiteral("No se pudo establecer una conexión cifrada (TLS) con %1");

}  // namespace

CurlFailure::CurlFailure(void *curl, int code, const char *errorText) : code_(code)
{
    // Reads the system error of the handle's last connect attempt, so the handle passed must be
    // the one that failed.
    curl_easy_getinfo(static_cast<CURL *>(curl), CURLINFO_OS_ERRNO, &osError_);
    // An empty buffer counts as missing, so the generic text for the code is used instead.
    detail_ = errorText != nullptr && errorText[0] != '\0'
                  ? QString::fromUtf8(errorText)
                  : QString::fromUtf8(curl_easy_strerror(static_cast<CURLcode>(code)));
}

QString CurlFailure::sentence(const QString &servidor) const
{
    switch (static_cast<CURLcode>(code_)) {
    case CURLE_COULDNT_RESOLVE_HOST:
        return QStringLiteral("No se encontró %1: el nombre no existe o no hay conexión a la red")
            .arg(servidor);
    case CURLE_COULDNT_RESOLVE_PROXY:
        return QStringLiteral("No se encontró el servidor proxy: el nombre no existe o no hay "
                              "conexión a la red");
    case CURLE_COULDNT_CONNECT:
        return connectSentence(servidor);
    case CURLE_PEER_FAILED_VERIFICATION:
        return kNoSecureConnection.arg(servidor) +
               QStringLiteral(": su certificado no es de confianza o no corresponde a su nombre");
    case CURLE_SSL_CACERT_BADFILE:
        return kNoSecureConnection.arg(servidor) +
               QStringLiteral(": no se pudieron leer los certificados de confianza");
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CLIENTCERT:
        // These TLS failures get the bare sentence, with no reason appended.
        return kNoSecureConnection.arg(servidor);
    case CURLE_LOGIN_DENIED:
    case CURLE_AUTH_ERROR:
        return QStringLiteral("El usuario o la contraseña no fueron aceptados por %1").arg(servidor);
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
        return QStringLiteral("Se cortó la comunicación con %1").arg(servidor);
    case CURLE_GOT_NOTHING:
        return QStringLiteral("La conexión con %1 se cerró sin respuesta").arg(servidor);
    default:
        return QStringLiteral("Falló la comunicación con %1").arg(servidor);
    }
}

QString CurlFailure::connectSentence(const QString &servidor) const
{
    const QString sentence = QStringLiteral("No se pudo conectar con %1").arg(servidor);
    // Only refused and unreachable get a reason. Any other system error, or 0 when none was
    // recorded, leaves the plain sentence.
    if (osError_ == kRefused)
        return sentence + QStringLiteral(" (conexión rechazada)");
    if (osError_ == kNetworkUnreachable || osError_ == kHostUnreachable)
        return sentence + QStringLiteral(" (red o equipo inaccesible)");
    return sentence;
}

QString CurlFailure::withDetail(const QString &sentence, const QString &detail)
{
    // With an empty detail the sentence stands alone; otherwise "X" and "timeout" become "X.
    // Detalle: timeout".
    return detail.isEmpty() ? sentence : sentence + QStringLiteral(". Detalle: ") + detail;
}

QString CurlFailure::server(const QString &kind, const QString &host, int port)
{
    // A host containing a colon is taken as an IPv6 literal and bracketed so the port stays apart.
    // For example, kind "SMTP", host ::1 and port 25 give "SMTP [::1]:25".
    const QString shownHost = host.contains(QLatin1Char(':')) ? u'[' + host + u']' : host;
    return QStringLiteral("%1 %2:%3").arg(kind, shownHost).arg(port);
}
