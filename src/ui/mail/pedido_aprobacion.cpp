/*
 * Sends the approval request for a quotation. It checks the link secret, loads the quotation into
 * the shared CotiCliente or Cotizacion, builds one message per member of "Gerencia", prepares the
 * log in Autorizaciones, and runs TEnvio with every row ticked. Only when no row is left pending
 * does it save the log and set the quotation's state.
 */
#include "pedido_aprobacion.h"

#include "cotizaciones_globales.h"
#include "globales.h"
#include "installation_settings.h"
#include "mensajes.h"
#include "paginas_correo.h"
#include "resumen_cotizacion.h"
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

// The names of the rows the window did not send to.
QStringList no_enviados(const TEnvio &ventana)
{
    // A row left pending was unticked, not sent, or not reached.
    QStringList nombres;
    for (int i = 0; i < ventana.lista->topLevelItemCount(); ++i) {
        if (ventana.icono(i) == TEnvio::kPendiente)
            nombres << ventana.lista->topLevelItem(i)->text(0);
    }
    return nombres;
}

}  // namespace

PedidoAprobacion::PedidoAprobacion(const TSecurityUser &usuario, QString dir_html, QWidget *padre)
    : usuario_(usuario), dir_html_(std::move(dir_html)), padre_(padre)
{
}

bool PedidoAprobacion::envio(int cod, bool particular)
{
    // This is checked before anything is loaded, so a missing secret changes nothing.
    if (!puedo_firmar_enlaces())
        return false;
    // The quotation is loaded first: its summary goes into every page, its document attached.
    if (particular)
        CotiCliente->cargo(cod);
    else
        Cotizacion->cargo(cod);
    ResumenCotizacion resumen;
    const QList<mensaje> gerentes = destinatarios(
        cod, particular ? resumen.particular(*CotiCliente) : resumen.general(*Cotizacion));
    // A group with no members yields no messages, so nothing is shown or recorded.
    if (gerentes.isEmpty()) {
        mensaje_error(QStringLiteral("No se puede pedir la aprobación: el grupo \"%1\" no tiene "
                                     "miembros. No se registró el pedido.")
                          .arg(Tautorizaciones::kGerencia));
        return false;
    }
    // The log is rebuilt in memory here and written only by Autorizaciones->salvo below.
    preparo_log();
    TEnvio ventana(usuario_, dir_html_, padre_);
    for (const mensaje &m : gerentes)
        ventana.agrego(m, true);
    ventana.particular = particular;
    ventana.notificacion = false;
    ventana.exec();
    // A single pending row is enough to leave both the log and the state unsaved.
    const QStringList pendientes = no_enviados(ventana);
    if (!pendientes.isEmpty()) {
        mensaje_error(QStringLiteral("No se registró el pedido de aprobación: no se envió a %1. "
                                     "La cotización sigue en su estado anterior.")
                          .arg(pendientes.join(QStringLiteral(", "))));
        return false;
    }
    Autorizaciones->salvo(cod);
    Cotizacion->set_estado(cod, Tcotizacion::PENDIENTE_DE_RESPUESTA);
    // Example: three members give "se envió a 3 gerentes", one gives "1 gerente".
    mensaje_informacion(QStringLiteral("Pedido de aprobación registrado: se envió a %1. La "
                                       "cotización quedó %2.")
                            .arg(QString::number(gerentes.size()) +
                                     (gerentes.size() == 1 ? QStringLiteral(" gerente")
                                                           : QStringLiteral(" gerentes")),
                                 Tcotizacion::texto_estado(Tcotizacion::PENDIENTE_DE_RESPUESTA)));
    return true;
}

bool PedidoAprobacion::puedo_firmar_enlaces()
{
    // The secret must have at least kLargoMinimoSecreto characters.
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
    Autorizaciones->clear();
    // The first entry records the current user's request for the "Cotizadores" group, stamped with
    // pedido_. The second is the management's open answer, with no user (-1), no text and an empty
    // date.
    Autorizaciones->agrego_item(grupos.DoyIDGrupo(Tautorizaciones::kCotizadores), Tcotizacion::ACEPTADA,
                                usuario_.Id(), QStringLiteral("A"), QString(), pedido_);
    Autorizaciones->agrego_item(grupos.DoyIDGrupo(Tautorizaciones::kGerencia), Tcotizacion::PENDIENTE_DE_RESPUESTA,
                                -1, QString(), QString(), TDateTime());
}

QList<mensaje> PedidoAprobacion::destinatarios(int cod, const QString &resumen)
{
    TGrupo gerencia(DbCoti);
    gerencia.CargarPorID(gerencia.DoyIDGrupo(Tautorizaciones::kGerencia));
    QString opciones;
    // The same HTML options of no-acceptance reasons go into every member's page.
    NoAceptacion->cargo_combo_html(opciones);
    Tusuario miembro(DbCoti);
    QList<mensaje> mensajes;
    for (int i = 0; i < gerencia.usuarios.Count(); ++i) {
        // One Tusuario is reused; each cargo replaces the previous member's data.
        miembro.cargo(gerencia.usuarios.getitem(i).usuario);
        // Each page carries the member's id and the request's date, so every manager gets links of
        // their own.
        mensajes << mensaje{miembro.mail, miembro.nombre,
                            PaginasCorreo::pedido_aprobacion(dir_html_, cod, miembro.id, opciones,
                                                             Tautorizaciones::texto_fecha(pedido_),
                                                             resumen)};
    }
    return mensajes;
}
