/*
 * Builds the program's icon from one PNG per size in the resources, and keeps the event loop
 * running when handling an event throws. A database error or any standard exception is shown with
 * mensaje_error instead of ending the program.
 */
#include "cotizaciones_application.h"

#include "edatabaseerror.h"
#include "mensajes.h"

#include <QIcon>

#include <exception>

namespace {

// The sizes the program's icon is drawn at (":/icono").
constexpr int kTamanosIcono[] = {16, 22, 24, 32, 48, 64, 128, 256};

QIcon icono_programa()
{
    QIcon icono;
    for (const int tamano : kTamanosIcono)
        icono.addFile(QStringLiteral(":/icono/cotizaciones-%1.png").arg(tamano),
                      QSize(tamano, tamano));
    return icono;
}

} // namespace

CotizacionesApplication::CotizacionesApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
    setWindowIcon(icono_programa());
    setDesktopFileName(QStringLiteral("cotizaciones"));
}

bool CotizacionesApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        // Any other thrown type is not caught here and leaves notify. After a caught error, the
        // event counts as not handled.
        return QApplication::notify(receiver, event);
    } catch (const EDatabaseError &error) {
        mensaje_error(error.message());
    } catch (const std::exception &error) {
        mensaje_error(QString::fromUtf8(error.what()));
    }
    return false;
}
