/*
 * Builds, once and on first use, the web-engine profile documents use. An interceptor blocks every
 * URL whose scheme is neither file nor data. Its settings turn off JavaScript, remote access from
 * local content and plugins.
 */
#include "motor_web.h"

#include <QCoreApplication>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInterceptor>

#include <unistd.h>

namespace {

// Documents are local files: a reference to anything else (a remote image, a link followed) is
// not loaded.
class SoloArchivosLocales : public QWebEngineUrlRequestInterceptor
{
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;

    void interceptRequest(QWebEngineUrlRequestInfo &info) override
    {
        const QString scheme = info.requestUrl().scheme();
        info.block(scheme != QLatin1String("file") && scheme != QLatin1String("data"));
    }
};

void desactivo_sandbox_como_root()
{
    // A value the user already set is left alone; the variable must be in place before the engine
    // starts, which is why it runs first in creo_perfil.
    if (::geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

QWebEngineProfile *creo_perfil()
{
    desactivo_sandbox_como_root();
    // A profile made without a storage name is off-the-record; parenting it to the application
    // keeps it alive until the application ends.
    auto *perfil = new QWebEngineProfile(QCoreApplication::instance());
    perfil->setUrlRequestInterceptor(new SoloArchivosLocales(perfil));
    QWebEngineSettings *ajustes = perfil->settings();
    ajustes->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
    ajustes->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    ajustes->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    return perfil;
}

} // namespace

QWebEngineProfile *MotorWeb::perfil()
{
    // A function-local static, so creation happens once, on the first call.
    static QWebEngineProfile *const perfil = creo_perfil();
    return perfil;
}
