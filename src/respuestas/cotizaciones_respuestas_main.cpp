// cotizaciones-respuestas: the service that records the managers' answers from the approval
// mails. It reads the installation's settings ("cotizaciones.ini", section "Instalacion") and
// reaches the quotation database by its ODBC alias, like the program; it stops on SIGTERM or
// SIGINT.

#include "installation_settings.h"
#include "servicio_respuestas.h"

#include <QCoreApplication>
#include <QFile>

#include <csignal>
#include <cstdio>

namespace {

QByteArray leo_archivo(const QString &camino, QString &error)
{
    QFile archivo(camino);
    if (!archivo.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("No se pudo leer %1: %2").arg(camino, archivo.errorString());
        return {};
    }
    return archivo.readAll();
}

bool leo_configuracion(ServicioRespuestas::Configuracion &configuracion, QString &error)
{
    // Every key is read through this helper, so surrounding blanks in the settings never reach the
    // configuration.
    const auto valor = [](const char *clave, const QString &defecto = {}) {
        return InstallationSettings::value(QLatin1String(clave), defecto).trimmed();
    };
    configuracion.secreto = InstallationSettings::answerLinkSecret();
    // A secret shorter than the token's minimum stops the service before it listens.
    if (configuracion.secreto.size() < TokenRespuesta::kLargoMinimoSecreto) {
        error = QStringLiteral("Falta el secreto de los enlaces de respuesta (RespuestasSecreto, "
                               "32 caracteres o más) en la configuración de la instalación");
        return false;
    }
    configuracion.direccion = valor("RespuestasDireccion", QStringLiteral("127.0.0.1"));
    // A value that is not a number gives 0 from toInt, which the service takes as any free port.
    configuracion.puerto = valor("RespuestasPuerto", QStringLiteral("8089")).toInt();
    configuracion.dias_validez = InstallationSettings::answerLinkDays();
    configuracion.base.Alias = valor("RespuestasAliasCoti", QStringLiteral("COTI"));
    const QString certificado = valor("RespuestasCertificado");
    const QString clave = valor("RespuestasClave");
    // The certificate and the key must be given together or both left out; one without the other
    // is refused rather than silently serving plain HTTP.
    if (certificado.isEmpty() != clave.isEmpty()) {
        error = QStringLiteral("Para HTTPS se necesitan el certificado y la clave (RespuestasCertificado "
                               "y RespuestasClave)");
        return false;
    }
    // Neither given: the service serves plain HTTP.
    if (certificado.isEmpty())
        return true;
    configuracion.certificado_pem = leo_archivo(certificado, error);
    // The key is read even after the certificate failed; a failed read overwrites the message, and
    // a successful one leaves the earlier error in place, so the check below catches either
    // failure.
    configuracion.clave_pem = leo_archivo(clave, error);
    return error.isEmpty();
}

}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication aplicacion(argc, argv);
    // SIGTERM and SIGINT are blocked before any thread exists, so the serving threads never take
    // them and only sigwait below receives them.
    sigset_t senales;
    sigemptyset(&senales);
    sigaddset(&senales, SIGTERM);
    sigaddset(&senales, SIGINT);
    pthread_sigmask(SIG_BLOCK, &senales, nullptr);  // the serving thread inherits the mask

    ServicioRespuestas::Configuracion configuracion;
    QString error;
    if (!leo_configuracion(configuracion, error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    ServicioRespuestas servicio(configuracion);
    if (!servicio.inicio(error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    // The port is asked of the running service because a configured 0 binds any free port.
    std::fprintf(stderr, "Servicio de respuestas en %s://%s:%d/respuesta\n",
                 configuracion.certificado_pem.isEmpty() ? "http" : "https",
                 qPrintable(configuracion.direccion), servicio.puerto());
    int senal = 0;
    // Waits here until either signal arrives. Returning then destroys the service, which stops
    // serving and sends the notices still queued.
    sigwait(&senales, &senal);
    return 0;
}
