/*
 * Asks the management group to approve a quotation by mail. envio first checks the answer-link
 * secret, then resets the shared Autorizaciones log to two entries. It fills a TEnvio window with
 * one message per management member and loads the quotation into CotiCliente or Cotizacion. After
 * the window runs modally, the log is saved and the quotation marked pending an answer only when
 * no row is still pending.
 */
#include "pedido_aprobacion.h"

#include "cotizaciones_globales.h"
#include "globales.h"
#include "installation_settings.h"
#include "mensajes.h"
#include "paginas_correo.h"
#include "tautorizaciones.h"
#include "tcoti_cliente.h"
#include "tenvio.h"
#include "tgrupo.h"
#include "tno_aceptacion.h"
#include "token_respuesta.h"
#include "tsecurity_user.h"
#include "tusuario.h"

#include <QTreeWidget>

namespace {


// A list with no rows counts as all sent, since the loop never runs.
bool todos_enviados(const TEnvio &ventana)
{
    for (int i = 0; i < ventana.lista->topLevelItemCount(); ++i) {
        if (ventana.icono(i) == TEnvio::kPendiente)
            return false;
    }
    return true;
}

}  // namespace

PedidoAprobacion::PedidoAprobacion(const TSecurityUser &usuario, QString dir_html, QWidget *padre)
    : usuario_(usuario), dir_html_(std::move(dir_html)), padre_(padre)
{
}

bool PedidoAprobacion::envio(int cod, bool particular)
{
    // This check runs before anything is changed, so a short secret leaves the log and the
    // quotation untouched.
    if (!puedo_firmar_enlaces())
        return false;
    preparo_log();
    TEnvio ventana(usuario_, dir_html_, padre_);
    for (const mensaje &m : destinatarios(cod))
        ventana.agrego(m, true);
    ventana.particular = particular;
    ventana.notificacion = false;
    // particular decides which shared object holds the quotation, and it is loaded before the
    // window runs.
    if (particular)
        CotiCliente->cargo(cod);
    else
        Cotizacion->cargo(cod);
    ventana.exec();
    // If the window closes with a row still pending, nothing is saved and the state is kept. The
    // in-memory log still holds the entries from preparo_log.
    if (!todos_enviados(ventana))
        return false;
    // The log is saved before the state changes to PENDIENTE_DE_RESPUESTA.
    Autorizaciones->salvo(cod);
    Cotizacion->set_estado(cod, Tcotizacion::PENDIENTE_DE_RESPUESTA);
    return true;
}

bool PedidoAprobacion::puedo_firmar_enlaces()
{
    if (InstallationSettings::answerLinkSecret().size() >= TokenRespuesta::kLargoMinimoSecreto)
        return true;
    mensaje_error(QStringLiteral("No se puede pedir la aprobación: falta el secreto de los enlaces "
                                 "de respuesta (RespuestasSecreto, 32 caracteres o más) en la "
                                 "configuración de la instalación."));
    return false;
}

void PedidoAprobacion::preparo_log()
{
    TGrupo grupos(DbCoti);
    // Clearing first keeps entries from an earlier request out of this one. The requester's group
    // gets an entry marked ACEPTADA by this user with "A" and pedido_, and management gets a
    // pending entry with user -1 and no date.
    Autorizaciones->clear();
    Autorizaciones->agrego_item(grupos.DoyIDGrupo(Tautorizaciones::kCotizadores), Tcotizacion::ACEPTADA,
                                usuario_.Id(), QStringLiteral("A"), QString(), pedido_);
    Autorizaciones->agrego_item(grupos.DoyIDGrupo(Tautorizaciones::kGerencia), Tcotizacion::PENDIENTE_DE_RESPUESTA,
                                -1, QString(), QString(), TDateTime());
}

QList<mensaje> PedidoAprobacion::destinatarios(int cod)
{
    TGrupo gerencia(DbCoti);
    gerencia.CargarPorID(gerencia.DoyIDGrupo(Tautorizaciones::kGerencia));
    QString opciones;
    // The HTML options of the reasons are built once and shared by every message.
    NoAceptacion->cargo_combo_html(opciones);
    Tusuario miembro(DbCoti);
    QList<mensaje> mensajes;
    for (int i = 0; i < gerencia.usuarios.Count(); ++i) {
        // One Tusuario is reloaded on each pass, and its mail, name and id are copied into the
        // message before the next load.
        miembro.cargo(gerencia.usuarios.getitem(i).usuario);
        // Each member's page is built with that member's own id.
        mensajes << mensaje{miembro.mail, miembro.nombre,
                            PaginasCorreo::pedido_aprobacion(dir_html_, cod, miembro.id, opciones,
                                                             Tautorizaciones::texto_fecha(pedido_))};
    }
    return mensajes;
}
