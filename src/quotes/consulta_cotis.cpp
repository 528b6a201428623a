/*
 * Builds one SELECT for the quotation list from the caller's where lines and sort order, runs it
 * through TImpQuery and hands each row to a callback. Where the engine pages, leo appends limit
 * and offset to the statement. Elsewhere the first call returns the whole result and later calls
 * read nothing.
 */
#include "consulta_cotis.h"

#include "dbconn.h"
#include "timpquery.h"

ConsultaCotis::ConsultaCotis(DBConn *db, QStringList condiciones)
    : db_(db), condiciones_(std::move(condiciones))
{
}

void ConsultaCotis::ordeno(const QStringList &orden)
{
    orden_ = orden;
}

bool ConsultaCotis::pagina() const
{
    // Only a direct PostgreSQL or SQLite connection pages. A BdWebData connection never pages,
    // whatever its engine.
    return db_->tipo != BdWebData
           && (db_->TipoMotor == QLatin1String("POSTGRESQL")
               || db_->TipoMotor == QLatin1String("SQLITE"));
}

QStringList ConsultaCotis::sentencia() const
{
    // codigo is always appended as the last sort key. Rows with equal order values then keep a
    // fixed order, so consecutive offsets neither skip nor repeat rows.
    return QStringList{QStringLiteral(
               "Select codigo, nombre, cliente, tipo_oper, operativa, sub_operativa, receptoria,"
               " transporte, vigencia_desde, vigencia_hasta, estado, padre,"
               " (Select coalesce(p.nombre, '') from COTI0001 p where p.codigo = COTI0001.padre) as nombre_padre"),
           QStringLiteral("from COTI0001")}
           + condiciones_
           + QStringList{QStringLiteral("Order by ") + (orden_ + QStringList{QStringLiteral("codigo")})
                                                          .join(QStringLiteral(", "))};
}

int ConsultaCotis::recorro(const QStringList &sql, const Fila &fila) const
{
    TImpQuery q(db_);
    q.setSQL(sql);
    int leidas = 0;
    // The counter rises with each Next, so it equals the number of rows handed to fila.
    for (q.setActive(true); !q.Eof(); q.Next(), ++leidas)
        fila(q);
    q.Close();
    return leidas;
}

int ConsultaCotis::leo(int desde, int cantidad, const Fila &fila) const
{
    // Without paging, only the call for position 0 returns rows, and it returns all of them. Any
    // later position gives 0.
    if (!pagina())
        return desde == 0 ? recorro(sentencia(), fila) : 0;
    // Example: desde 100 and cantidad 50 give "limit 50 offset 100", which is rows 101 to 150 of
    // the ordered result.
    return recorro(sentencia()
                       + QStringList{QStringLiteral("limit %1 offset %2").arg(cantidad).arg(desde)},
                   fila);
}

void ConsultaCotis::leo_todas(const Fila &fila) const
{
    recorro(sentencia(), fila);
}
