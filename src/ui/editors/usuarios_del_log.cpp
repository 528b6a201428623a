/*
 * Answers two questions about the quotation whose log is loaded in the shared Autorizaciones list:
 * a user's login name, read from the quotation database DbCoti, and the log entry that settled an
 * accepted or rejected quotation.
 */
#include "usuarios_del_log.h"

#include "cotizaciones_globales.h"
#include "edatabaseerror.h"
#include "globales.h"
#include "tautorizaciones.h"
#include "tcotizacion.h"
#include "tsecurity_lookups.h"

QString nombre_usuario(int id)
{
    try {
        return TSecurityLookups(DbCoti).doy_nombre_usuario(id);
    } catch (const EDatabaseError &) {
        return QString();
    }
}

std::optional<Tautorizacion> ultima_respuesta(int estado)
{
    // Any state other than accepted or rejected leaves accion empty, so the loop does not run and
    // no entry is returned.
    const QString accion = estado == Tcotizacion::ACEPTADA    ? QStringLiteral("A")
                           : estado == Tcotizacion::RECHAZADA ? QStringLiteral("R")
                                                               : QString();
    std::optional<Tautorizacion> ultima;
    for (int i = 0; !accion.isEmpty() && i < Autorizaciones->count(); ++i) {
        const Tautorizacion &entrada = Autorizaciones->getItem(i);
        if (entrada.tipo == accion && entrada.usuario >= 0
            && (!ultima || entrada.fecha >= ultima->fecha))
            ultima = entrada;
    }
    return ultima;
}
