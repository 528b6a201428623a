/*
 * Sets the TLS checking of a libcurl handle before each transfer: TLS 1.2 at least, with both the
 * peer and its host name verified. When the installation names an extra authority file, an
 * in-memory CA bundle is built from the system bundle followed by that file. An empty setting
 * clears any blob an earlier call left on the handle, so the handle falls back to its default
 * bundle.
 */
#include "curl_tls.h"

#include "curl_failure.h"
#include "installation_settings.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <curl/curl.h>

#include <stdexcept>

namespace {

// Raises std::runtime_error carrying the path and Qt's reason, which verifyCertificates turns into
// an EHttpError.
QByteArray fileContents(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(
            CurlFailure::withDetail(
                QStringLiteral("No se puede leer el archivo de certificados de confianza %1")
                    .arg(path),
                file.errorString())
                .toStdString());
    return file.readAll();
}

// The system's bundle followed by the extra file; libcurl copies the bytes.
void trustExtraAuthorities(CURL *handle, const QString &extraFile)
{
    const char *systemBundle = nullptr;
    // CURLINFO_CAINFO gives the bundle path libcurl was built with, or null. When that file is
    // missing, only the extra authorities are trusted.
    curl_easy_getinfo(handle, CURLINFO_CAINFO, &systemBundle);
    const QString systemFile = systemBundle != nullptr ? QString::fromLocal8Bit(systemBundle)
                                                       : QString();
    QByteArray authorities = QFile::exists(systemFile) ? fileContents(systemFile) : QByteArray();
    // The newline keeps the extra file's first line from joining the last line of the system
    // bundle.
    authorities += '\n' + fileContents(extraFile);
    curl_blob blob{authorities.data(), static_cast<size_t>(authorities.size()), CURL_BLOB_COPY};
    curl_easy_setopt(handle, CURLOPT_CAINFO_BLOB, &blob);
}

} // namespace

void verifico_certificados(void *curl)
{
    CURL *handle = curl;
    curl_easy_setopt(handle, CURLOPT_SSLVERSION, long(CURL_SSLVERSION_TLSv1_2));
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    const QString extraFile = InstallationSettings::extraCaFile();
    if (extraFile.isEmpty())
        curl_easy_setopt(handle, CURLOPT_CAINFO_BLOB, nullptr);
    else
        trustExtraAuthorities(handle, extraFile);
}
