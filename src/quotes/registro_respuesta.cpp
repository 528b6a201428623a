/*
 * Records a manager's answer in steps. It first checks membership in the Gerencia group on the
 * security connection and resolves the reason's name. Then, in one transaction on the quotation
 * connection, it checks the version seen, moves the quotation from pending to the answer's state
 * and answers the group's pending log entry. Refusals travel as Rechazo exceptions and come back
 * as a Resultado with the reason, while other exceptions leave registro. The same reason text
 * serves sin_respuesta_pendiente, which reads the state and who answered.
 */
#include "registro_respuesta.h"

#include "en_transaccion.h"
#include "fechas.h"
#include "huella_cotizacion.h"
#include "tautorizaciones.h"
#include "tcotizacion.h"
#include "timpquery.h"
#include "tno_aceptacion.h"
#include "tsecurity_lookups.h"

namespace {

// Aceptar maps to ACEPTADA and Rechazar to RECHAZADA, and the value is written both to COTI0001
// and to the log entry.
int estado_de(RegistroRespuesta::Decision decision)
{
    return decision == RegistroRespuesta::Decision::Aceptar ? Tcotizacion::ACEPTADA
                                                           : Tcotizacion::RECHAZADA;
}

}  // namespace

RegistroRespuesta::RegistroRespuesta(DBConn *cotizaciones, DBConn *seguridad)
    : cotizaciones_(cotizaciones), seguridad_(seguridad)
{
}

QString RegistroRespuesta::sin_respuesta_pendiente(int codigo)
{
    return motivo_no_pendiente(codigo, grupo_gerencia());
}

RegistroRespuesta::Resultado RegistroRespuesta::registro(const Respuesta &respuesta)
{
    // Only Rechazo is caught here, so database errors pass to the caller.
    try {
        const int gerencia = grupo_gerencia();
        if (!es_miembro(respuesta.usuario, gerencia))
            throw Rechazo{QStringLiteral("El usuario no es miembro de \"Gerencia\": no puede "
                                         "responder pedidos de aprobación.")};
        // The reason is resolved before the transaction opens, so an unknown code refuses with no
        // write attempted.
        const QString observacion = observacion_de(respuesta);
        en_transaccion(*cotizaciones_, [&] { anoto(respuesta, gerencia, observacion); });
        return {true, QString()};
    } catch (const Rechazo &rechazo) {
        return {false, rechazo.motivo};
    }
}

int RegistroRespuesta::grupo_gerencia() const
{
    return TSecurityLookups(seguridad_).doy_codigo_grupo(Tautorizaciones::kGerencia);
}

bool RegistroRespuesta::es_miembro(int usuario, int grupo) const
{
    // A negative user, such as the Respuesta default of -1, or a group code of zero or less is
    // never a member, and no query is made.
    if (usuario < 0 || grupo <= 0)
        return false;
    TImpQuery cons(seguridad_);
    cons.setSQL({QStringLiteral("Select count(*) as n from SEG_GRUPO_USER"),
                 QStringLiteral("where id_usuario=%1 and id_grupo=%2").arg(usuario).arg(grupo)});
    cons.setActive(true);
    return cons.FieldByName(QStringLiteral("n")).AsInteger() > 0;
}

// The comment, preceded by the name of the chosen non-acceptance reason.
QString RegistroRespuesta::observacion_de(const Respuesta &respuesta) const
{
    // A blank code gives the comment alone. For example, the reason name "Precio" and the comment
    // "alto" give "Precio - alto", and the name alone when the comment is empty.
    const QString codigo = respuesta.no_aceptacion.trimmed();
    if (codigo.isEmpty())
        return respuesta.comentario;
    Tno_aceptacion motivo(cotizaciones_);
    if (!motivo.cargo(codigo))
        throw Rechazo{QStringLiteral("No existe el código de no aceptación \"%1\".").arg(codigo)};
    return respuesta.comentario.isEmpty() ? motivo.nombre
                                          : motivo.nombre + QStringLiteral(" - ") +
                                                respuesta.comentario;
}

// The state changes only from "pending" to the answer: of two answers at once, the second
// finds the quotation answered and changes nothing.
void RegistroRespuesta::anoto(const Respuesta &respuesta, int gerencia, const QString &observacion)
{
    // The version check runs first inside the transaction. cambio_estado's WHERE on the pending
    // state makes the update itself the guard against a second answer.
    compruebo_version(respuesta, gerencia);
    // Zero rows changed means the quotation is missing or no longer pending, and the reason says
    // which.
    if (!cambio_estado(respuesta.codigo, estado_de(respuesta.decision)))
        throw Rechazo{motivo_no_pendiente(respuesta.codigo, gerencia)};
    if (!contesto_pedido(respuesta, gerencia, observacion))
        throw Rechazo{QStringLiteral("La cotización %1 no tiene en su log un pedido de "
                                     "aprobación de \"Gerencia\" sin responder.")
                          .arg(respuesta.codigo)};
}

// An answer recorded meanwhile is said as such; any other change asks for a fresh look.
void RegistroRespuesta::compruebo_version(const Respuesta &respuesta, int gerencia)
{
    // With no digest, the answer is taken whatever version is stored.
    if (respuesta.huella_vista.isEmpty())
        return;
    TImpQuery cons(cotizaciones_);
    // An empty header result means there is no such quotation.
    const std::optional<HuellaCotizacion::Cabecera> guardada =
        HuellaCotizacion::bloqueo_cabecera(cons, respuesta.codigo);
    if (!guardada)
        throw Rechazo{QStringLiteral("La cotización %1 no existe.").arg(respuesta.codigo)};
    if (HuellaCotizacion::de(cons, respuesta.codigo, *guardada) == respuesta.huella_vista)
        return;
    // A changed digest may come from another manager's answer. If the quotation is no longer
    // pending, that reason, with who answered and when, is given instead of asking to reopen.
    const QString respondida = motivo_no_pendiente(respuesta.codigo, gerencia);
    throw Rechazo{!respondida.isEmpty()
                      ? respondida
                      : QStringLiteral("La cotización %1 cambió desde que la abrió: vuelva a "
                                       "abrirla para ver la versión guardada antes de responder.")
                            .arg(respuesta.codigo)};
}

bool RegistroRespuesta::cambio_estado(int codigo, int estado)
{
    TImpQuery cons(cotizaciones_);
    // This is a conditional update: only a row still pending changes, so RowsAffected is 1 for the
    // first answer and 0 for any later one.
    cons.setSQL({QStringLiteral("update COTI0001 set estado=%1").arg(estado),
                 QStringLiteral("Where codigo = %1 and estado = %2")
                     .arg(codigo)
                     .arg(Tcotizacion::PENDIENTE_DE_RESPUESTA)});
    cons.ExecSQL();
    return cons.RowsAffected() > 0;
}

bool RegistroRespuesta::contesto_pedido(const Respuesta &respuesta, int gerencia,
                                        const QString &observacion)
{
    TImpQuery cons(cotizaciones_);
    const bool acepta = respuesta.decision == Decision::Aceptar;
    // Every pending entry of the Gerencia group for this quotation is answered. tipo is "A" or
    // "R", and the text values are quoted through StrQuoted.
    cons.setSQL({QStringLiteral("update COTI0002 set estado=%1, usuario=%2, tipo=%3, fecha=%4, "
                                "observacion=%5")
                     .arg(estado_de(respuesta.decision))
                     .arg(respuesta.usuario)
                     .arg(cons.StrQuoted(acepta ? QStringLiteral("A") : QStringLiteral("R")),
                          cons.StrQuoted(Tautorizaciones::texto_fecha(respuesta.fecha)),
                          cons.StrQuoted(observacion)),
                 QStringLiteral("Where CodCoti=%1 and grupo=%2 and estado=%3")
                     .arg(respuesta.codigo)
                     .arg(gerencia)
                     .arg(Tcotizacion::PENDIENTE_DE_RESPUESTA)});
    cons.ExecSQL();
    return cons.RowsAffected() > 0;
}

QString RegistroRespuesta::motivo_no_pendiente(int codigo, int gerencia)
{
    TImpQuery cons(cotizaciones_);
    cons.setSQL({QStringLiteral("Select estado from COTI0001"),
                 QStringLiteral("Where codigo = %1").arg(codigo)});
    cons.setActive(true);
    if (cons.Eof())
        return QStringLiteral("La cotización %1 no existe.").arg(codigo);
    const int estado = cons.FieldByName(QStringLiteral("estado")).AsInteger();
    cons.Close();
    // Pending gives an empty reason, which sin_respuesta_pendiente returns as "awaits an answer".
    if (estado == Tcotizacion::PENDIENTE_DE_RESPUESTA)
        return QString();
    if (estado == Tcotizacion::ACEPTADA || estado == Tcotizacion::RECHAZADA)
        return quien_respondio(codigo, gerencia, estado);
    return QStringLiteral("La cotización %1 no está pendiente de respuesta (estado %2).")
        .arg(codigo)
        .arg(Tcotizacion::texto_estado(estado));
}

QString RegistroRespuesta::quien_respondio(int codigo, int gerencia, int estado)
{
    const QString respondida = QStringLiteral("La cotización %1 ya fue respondida: %2")
                                   .arg(codigo)
                                   .arg(Tcotizacion::texto_estado(estado));
    TImpQuery cons(cotizaciones_);
    cons.setSQL({QStringLiteral("Select usuario, fecha from COTI0002"),
                 QStringLiteral("Where CodCoti=%1 and grupo=%2 and usuario >= 0")
                     .arg(codigo)
                     .arg(gerencia)});
    cons.setActive(true);
    if (cons.Eof())
        return respondida + QLatin1Char('.');
    const int usuario = cons.FieldByName(QStringLiteral("usuario")).AsInteger();
    const TDateTime fecha = fecha_hora_de_texto(cons.FieldByName(QStringLiteral("fecha")).AsString());
    cons.Close();
    return respondida + QStringLiteral(" por %1 el %2.")
                            .arg(TSecurityLookups(seguridad_).doy_nombre_usuario(usuario),
                                 fecha.format(QStringLiteral("dd/MM/yyyy HH:nn")));
}
