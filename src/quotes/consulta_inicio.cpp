/*
 * Runs the home sections' queries. Each section builds one SELECT from kColumnas, its own date,
 * who and reason columns, a where clause and a limit of kFilasPorSeccion. leo then prepares the
 * statement, binds the values by position and turns each row into a Fila. The placeholders' order
 * in the text must therefore match the order of the QVariantList. Sections about approvals join
 * the log through entrada_log, whose group-name placeholder comes first, so their value lists
 * start with that group.
 */
#include "consulta_inicio.h"

#include "dbconn.h"
#include "edatabaseerror.h"
#include "fechas.h"
#include "tautorizaciones.h"
#include "tcotizacion.h"
#include "texto_busqueda.h"
#include "texto_error_base_datos.h"

#include <QSqlError>
#include <QSqlQuery>

namespace {

// The columns every section reads, in this order; fecha, quien and motivo come from the part
// each statement adds.
const QString kColumnas = QStringLiteral("select c.codigo, c.nombre, c.cliente, c.estado, ");

// The approval log's entry of a group, by the group's name (bound), and the user in it.
QString entrada_log(const QString &alias)
{
    // A left join keeps quotations that have no entry of that group. For those, the entry's date
    // and user come back NULL.
    return QStringLiteral(" left join COTI0002 %1 on %1.CodCoti = c.codigo and %1.grupo ="
                          " (select id from SEG_GRUPOS where nombre = ?)"
                          " left join SEG_USUARIOS u on u.id = %1.usuario")
        .arg(alias);
}

QString limite()
{
    return QStringLiteral(" limit %1").arg(ConsultaInicio::kFilasPorSeccion);
}

QString dia(TDateTime fecha)
{
    // Days are bound as fixed-width yyyyMMdd text, which compares in date order as plain text.
    return fecha.format(QStringLiteral("yyyyMMdd"));
}

} // namespace

ConsultaInicio::ConsultaInicio(DBConn *db) : db_(db) {}

QList<ConsultaInicio::Fila> ConsultaInicio::leo(const QString &sql, const QVariantList &valores) const
{
    QSqlQuery q(db_->database());
    // Rows are read once, from first to last, so a forward-only cursor is enough.
    q.setForwardOnly(true);
    // The prepare result is kept so exec is not run on a statement that failed to prepare. Both
    // kinds of failure end in the same EDatabaseError.
    bool hecho = q.prepare(sql);
    for (const QVariant &valor : valores)
        q.addBindValue(valor);
    hecho = hecho && q.exec();
    if (!hecho)
        throw EDatabaseError(texto_error_base_datos(q.lastError()));
    QList<Fila> filas;
    while (q.next()) {
        // Columns 0 to 3 come from kColumnas and columns 4 to 6 from the section. Column 4 is the
        // section's date as text, parsed into a TDateTime.
        filas.append({q.value(0).toInt(), q.value(1).toString(), q.value(2).toString().trimmed(),
                      q.value(3).toInt(), fecha_hora_de_texto(q.value(4).toString().trimmed()),
                      q.value(5).toString().trimmed(), q.value(6).toString().trimmed()});
    }
    // next() also returns false on an error, so lastError is checked once the loop ends.
    if (q.lastError().isValid())
        throw EDatabaseError(texto_error_base_datos(q.lastError()));
    return filas;
}

// Sent for approval: the requesting group's entry says who asked and when.
QList<ConsultaInicio::Fila> ConsultaInicio::con_pedido(const QString &condicion,
                                                       const QVariantList &valores) const
{
    // Bound values in placeholder order: the requesting group for the join, the pending state,
    // then the caller's values for condicion. coalesce turns a missing request date into an empty
    // string, which sorts after every dated row in descending order.
    return leo(kColumnas
                   + QStringLiteral("p.fecha, coalesce(u.descripcion, u.usuario), '' from COTI0001 c")
                   + entrada_log(QStringLiteral("p")) + QStringLiteral(" where c.estado = ?")
                   + condicion
                   + QStringLiteral(" order by coalesce(p.fecha, '') desc, c.codigo desc")
                   + limite(),
               QVariantList{Tautorizaciones::kCotizadores, Tcotizacion::PENDIENTE_DE_RESPUESTA}
                   + valores);
}

QList<ConsultaInicio::Fila> ConsultaInicio::pendientes_respuesta() const
{
    return con_pedido({}, {});
}

QList<ConsultaInicio::Fila> ConsultaInicio::esperando(int usuario) const
{
    // The condition adds one placeholder, filled with usuario after the state.
    return con_pedido(QStringLiteral(" and c.funcionario = ?"), {usuario});
}

QList<ConsultaInicio::Fila> ConsultaInicio::respondidas(int usuario, TDateTime desde) const
{
    // Bound values in placeholder order: the management group for the join, the user, the two
    // answered states, then the moment as text. The comparisons on r.usuario and r.fecha are false
    // for NULL, so quotations without a management entry are dropped.
    return leo(kColumnas
                   + QStringLiteral("r.fecha, coalesce(u.descripcion, u.usuario), r.observacion"
                                    " from COTI0001 c")
                   + entrada_log(QStringLiteral("r"))
                   + QStringLiteral(" where c.funcionario = ? and c.estado in (?, ?)"
                                    " and r.usuario >= 0 and r.fecha >= ?"
                                    " order by r.fecha desc, c.codigo desc")
                   + limite(),
               {Tautorizaciones::kGerencia, usuario, Tcotizacion::ACEPTADA, Tcotizacion::RECHAZADA,
                desde.format(QStringLiteral("yyyyMMddHHnn"))});
}

QList<ConsultaInicio::Fila> ConsultaInicio::en_armado(int usuario) const
{
    return leo(kColumnas
                   + QStringLiteral("c.fecha, '', '' from COTI0001 c"
                                    " where c.funcionario = ? and c.estado = ?"
                                    " order by c.fecha desc, c.codigo desc")
                   + limite(),
               {usuario, Tcotizacion::EN_ARMADO});
}

QList<ConsultaInicio::Fila> ConsultaInicio::por_vigencia(TDateTime desde, TDateTime hasta,
                                                         const QString &orden) const
{
    // The direction goes into the SQL text because it cannot be a bound value. The callers pass
    // only "asc" or "desc". Both ends of the range are inclusive.
    return leo(kColumnas
                   + QStringLiteral("c.vigencia_hasta, '', '' from COTI0001 c"
                                    " where c.vigencia_hasta >= ? and c.vigencia_hasta <= ?"
                                    " order by c.vigencia_hasta %1, c.codigo desc")
                         .arg(orden)
                   + limite(),
               {dia(desde), dia(hasta)});
}

QList<ConsultaInicio::Fila> ConsultaInicio::por_vencer(TDateTime hoy, int dias) const
{
    // The range starts at hoy itself, so a quotation whose validity ends today counts as about to
    // expire.
    return por_vigencia(hoy, TDateTime(hoy.serial() + dias), QStringLiteral("asc"));
}

QList<ConsultaInicio::Fila> ConsultaInicio::vencidas(TDateTime hoy, int dias) const
{
    // The range stops one serial step before hoy, while por_vencer starts at hoy. This keeps the
    // two sections from sharing a day.
    return por_vigencia(TDateTime(hoy.serial() - dias), TDateTime(hoy.serial() - 1),
                        QStringLiteral("desc"));
}

// Each column is first tested with the wider pattern, which spares folding most of them.
QList<ConsultaInicio::Fila> ConsultaInicio::busco(const TextoBusqueda &texto) const
{
    // When the text is not a code, -1 is bound in its place.
    QString condicion = QStringLiteral("c.codigo = ?");
    QVariantList valores{texto.codigo().value_or(-1)};
    for (const char *columna : {"c.nombre", "c.cliente", "c.observacion"}) {
        // Each column adds two placeholders: the wide pattern against the lowercased column, then
        // the exact pattern against the folded column. The escape clause makes backslash the
        // escape character in both patterns.
        condicion += QStringLiteral(" or (lower(%1) like ? escape '\\' and %2 like ? escape '\\')")
                         .arg(QLatin1String(columna), TextoBusqueda::pliego_sql(QLatin1String(columna)));
        valores << texto.patron_amplio() << texto.patron();
    }
    // Example: the code value plus two patterns for each of the three columns gives seven bound
    // values, matching the seven placeholders.
    return leo(kColumnas + QStringLiteral("c.fecha, '', '' from COTI0001 c where ") + condicion
                   + QStringLiteral(" order by c.codigo desc") + limite(),
               valores);
}
