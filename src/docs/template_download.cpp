/*
 * Downloads a template from the configured vendor server at the server, "/html/COTIZACIONES/" and
 * the percent-encoded file name. It refuses names that could reach another folder. It returns
 * empty bytes on every failure instead of raising.
 */
#include "template_download.h"

#include "installation_settings.h"
#include "thttpsclient.h"

#include <QUrl>

#include <stdexcept>

namespace {

// The program's name on the vendor's web server.
const QString kProgramName = QStringLiteral("COTIZACIONES");
constexpr int kHttpOk = 200;

bool isPlainFileName(const QString &fileName)
{
    return !fileName.isEmpty() && fileName != QStringLiteral(".") && fileName != QStringLiteral("..")
           && !fileName.contains(QLatin1Char('/')) && !fileName.contains(QLatin1Char('\\'));
}

QString templateUrl(const QString &server, const QString &fileName)
{
    // Percent-encoding also escapes blanks, "?" and "#", so the name cannot add a query or
    // fragment.
    return server + QStringLiteral("/html/") + kProgramName + QLatin1Char('/')
           + QString::fromLatin1(QUrl::toPercentEncoding(fileName));
}

} // namespace

QByteArray TemplateDownload::fetch(const QString &fileName)
{
    const QString server = InstallationSettings::vendorWebServer();
    if (server.isEmpty() || !isPlainFileName(fileName))
        return {};
    THttpsClient client;
    client.showProgress(QStringLiteral("Descargando la plantilla %1").arg(fileName));
    QByteArray body;
    try {
        client.Get(templateUrl(server, fileName), body);
    } catch (const std::runtime_error &) {
        return {};
    }
    // A body received with any other status is discarded.
    return client.httpRes == kHttpOk ? body : QByteArray();
}
