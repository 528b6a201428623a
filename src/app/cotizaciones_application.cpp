#include "cotizaciones_application.h"

#include "edatabaseerror.h"
#include "mensajes.h"

#include <exception>

CotizacionesApplication::CotizacionesApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
}

bool CotizacionesApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const EDatabaseError &error) {
        mensaje_error(error.message());
    } catch (const std::exception &error) {
        mensaje_error(QString::fromUtf8(error.what()));
    }
    return false;
}
