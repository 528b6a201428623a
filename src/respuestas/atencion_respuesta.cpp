/*
 * Answers web requests on /respuesta, where a client accepts or rejects a quotation from an
 * emailed link. GET checks the link and shows a form with the quotation's name, client and
 * observation, plus the non-acceptance reasons. POST reads the form, checks the link again along
 * with the form's security value, records the decision through RegistroRespuesta and then calls
 * avisa_ with the quotation code. Every refusal is thrown as a Rechazo, and atiendo turns it into
 * an HTTP status with a message page. Database errors become a 503 page.
 */
#include "atencion_respuesta.h"

#include "edatabaseerror.h"
#include "formulario_respuesta.h"
#include "pagina_respuesta.h"
#include "registro_respuesta.h"
#include "tautorizaciones.h"
#include "tcotizacion.h"
#include "timpquery.h"
#include "tno_aceptacion.h"
#include "tsecurity_lookups.h"

#include <QDateTime>
#include <QDebug>

namespace {

const QByteArray kRuta = QByteArrayLiteral("/respuesta");
const QString kEnlaceInvalido = QStringLiteral("Enlace no válido");

}  // namespace

AtencionRespuesta::AtencionRespuesta(DBConn *db, const TokenRespuesta &tokens,
                                     std::function<void(int)> avisa)
    : db_(db), tokens_(tokens), avisa_(std::move(avisa))
{
}

AtencionRespuesta::Contestacion AtencionRespuesta::atiendo(const Pedido &pedido)
{
    try {
        // The path is checked before the method, so an unknown path gives 404 whatever the method.
        if (pedido.ruta != kRuta)
            throw Rechazo{404, QStringLiteral("Página inexistente"),
                          QStringLiteral("La dirección no corresponde a ninguna página.")};
        if (pedido.metodo == "GET")
            return muestro_formulario(pedido);
        if (pedido.metodo == "POST")
            return registro(pedido);
        // Any other method, for example PUT, gets 405.
        throw Rechazo{405, QStringLiteral("Pedido no admitido"),
                      QStringLiteral("Use el enlace o el formulario del correo.")};
    } catch (const Rechazo &rechazo) {
        // Each Rechazo carries its own status, title and text straight to the page.
        return {rechazo.estado, PaginaRespuesta::mensaje(rechazo.titulo, rechazo.texto)};
    } catch (const EDatabaseError &error) {
        qWarning().noquote() << "respuestas: error de la base de datos:" << error.message();
        // The database error text goes only to the log; the page shows a general message.
        return {503, PaginaRespuesta::mensaje(
                         QStringLiteral("Servicio no disponible"),
                         QStringLiteral("No se pudo consultar la base de datos. Intente más tarde; "
                                        "no se registró nada."))};
    }
}

AtencionRespuesta::Contestacion AtencionRespuesta::muestro_formulario(const Pedido &pedido)
{
    const TokenRespuesta::Datos datos = verifico_enlace(pedido.token);
    // The checks run in this order: the signature, then whether the request is still current, then
    // whether an answer is still pending.
    verifico_pedido_vigente(datos);
    // An empty text means an answer is still pending. Otherwise the text gives the reason and is
    // shown with a 409.
    const QString respondida = RegistroRespuesta(db_, db_).sin_respuesta_pendiente(datos.codigo);
    if (!respondida.isEmpty())
        throw Rechazo{409, QStringLiteral("Sin respuesta pendiente"), respondida};
    TImpQuery cons(db_);
    cons.setSQL({QStringLiteral("Select nombre, cliente, observacion from COTI0001"),
                 QStringLiteral("Where codigo = %1").arg(datos.codigo)});
    cons.setActive(true);
    PaginaRespuesta::Formulario formulario;
    formulario.codigo = datos.codigo;
    formulario.nombre = cons.FieldByName(QStringLiteral("nombre")).AsString();
    formulario.cliente = cons.FieldByName(QStringLiteral("cliente")).AsString();
    formulario.observacion = cons.FieldByName(QStringLiteral("observacion")).AsString();
    cons.Close();
    formulario.token = pedido.token;
    // The form carries the token and its security value; registro checks the pair with
    // formulario_valido when the form is posted.
    formulario.valor_formulario = tokens_.valor_formulario(pedido.token);
    formulario.preseleccion = pedido.preseleccion;
    formulario.motivos = Tno_aceptacion(db_).lista_motivos();
    return {200, PaginaRespuesta::formulario(formulario)};
}

AtencionRespuesta::Contestacion AtencionRespuesta::registro(const Pedido &pedido)
{
    // An oversized body is refused before the form is parsed.
    if (pedido.cuerpo_excedido)
        throw Rechazo{413, QStringLiteral("Formulario no válido"),
                      QStringLiteral("El formulario es demasiado grande.")};
    FormularioRespuesta formulario;
    QString error;
    if (!formulario.leo(pedido.cuerpo, error))
        throw Rechazo{400, QStringLiteral("Formulario no válido"), error};
    const TokenRespuesta::Datos datos = verifico_enlace(formulario.token);
    // The token is verified first so the log can name the quotation and the user. The form value
    // ties the post to a page produced for this token.
    if (!tokens_.formulario_valido(formulario.token, formulario.valor_formulario)) {
        qWarning().noquote() << QStringLiteral("respuestas: cotización %1, usuario %2: formulario "
                                               "sin su valor de seguridad")
                                    .arg(datos.codigo)
                                    .arg(datos.usuario);
        throw Rechazo{403, kEnlaceInvalido,
                      QStringLiteral("El formulario no proviene de la página de respuesta.")};
    }
    // Checked again at post time, because the request may have been replaced between showing the
    // form and posting it.
    verifico_pedido_vigente(datos);
    const RegistroRespuesta::Resultado resultado = RegistroRespuesta(db_, db_).registro(
        {datos.codigo, datos.usuario,
         formulario.acepta ? RegistroRespuesta::Decision::Aceptar
                           : RegistroRespuesta::Decision::Rechazar,
         formulario.acepta ? QString() : formulario.motivo, formulario.comentario,
         TDateTime::now()});
    // When RegistroRespuesta refuses, its reason is both logged and shown with a 409.
    if (!resultado.registrada) {
        qWarning().noquote() << QStringLiteral("respuestas: cotización %1, usuario %2: rechazada: %3")
                                    .arg(datos.codigo)
                                    .arg(datos.usuario)
                                    .arg(resultado.motivo);
        throw Rechazo{409, QStringLiteral("Respuesta no registrada"), resultado.motivo};
    }
    const QString texto = Tcotizacion::texto_estado(
        formulario.acepta ? Tcotizacion::ACEPTADA : Tcotizacion::RECHAZADA);
    qInfo().noquote() << QStringLiteral("respuestas: cotización %1, usuario %2: %3")
                             .arg(datos.codigo)
                             .arg(datos.usuario)
                             .arg(texto);
    // avisa_ runs only after a successful registration.
    avisa_(datos.codigo);
    return {200, PaginaRespuesta::mensaje(
                     QStringLiteral("Respuesta registrada"),
                     QStringLiteral("La cotización %1 quedó %2. Gracias.").arg(datos.codigo).arg(texto))};
}

TokenRespuesta::Datos AtencionRespuesta::verifico_enlace(const QString &token)
{
    TokenRespuesta::Datos datos;
    // verifico compares the token with the current time in seconds since the epoch.
    switch (tokens_.verifico(token, QDateTime::currentSecsSinceEpoch(), datos)) {
    case TokenRespuesta::Falla::Ninguna:
        return datos;
    case TokenRespuesta::Falla::Vencido:
        qWarning().noquote() << "respuestas: enlace vencido";
        // An expired link gets its own message, so the client knows to ask for the quotation
        // again.
        throw Rechazo{403, QStringLiteral("Enlace vencido"),
                      QStringLiteral("El enlace de respuesta venció. Responda desde el programa "
                                     "o pida que se envíe de nuevo la cotización.")};
    case TokenRespuesta::Falla::Firma:
    // A bad signature and a malformed token fall through to the same generic answer, which does
    // not tell them apart.
    case TokenRespuesta::Falla::Malformado:
        break;
    }
    qWarning().noquote() << "respuestas: enlace no válido";
    throw Rechazo{403, kEnlaceInvalido,
                  QStringLiteral("El enlace de respuesta no es válido. Use el enlace del correo tal "
                                 "como llegó.")};
}

// A link names one approval request: once the quotation is sent again, older links are void.
void AtencionRespuesta::verifico_pedido_vigente(const TokenRespuesta::Datos &datos)
{
    // The dates are compared as text. A quotation with no log entry gives an empty date, which
    // matches only a token whose request date is empty too.
    if (fecha_pedido(datos.codigo) != datos.pedido)
        throw Rechazo{410, QStringLiteral("Pedido reemplazado"),
                      QStringLiteral("El enlace corresponde a un pedido de aprobación que ya no "
                                     "está vigente para la cotización %1.")
                          .arg(datos.codigo)};
}

// The date of the quotation's current approval request: its "Cotizadores" log entry.
QString AtencionRespuesta::fecha_pedido(int codigo)
{
    // The group's code is looked up by name on every call.
    const int cotizadores = TSecurityLookups(db_).doy_codigo_grupo(Tautorizaciones::kCotizadores);
    TImpQuery cons(db_);
    cons.setSQL({QStringLiteral("Select fecha from COTI0002"),
                 QStringLiteral("Where CodCoti=%1 and grupo=%2").arg(codigo).arg(cotizadores)});
    cons.setActive(true);
    // The date is empty when there is no row. With several rows, the first one returned is used.
    const QString fecha = cons.Eof() ? QString() : cons.FieldByName(QStringLiteral("fecha")).AsString();
    cons.Close();
    return fecha;
}
