/*
 * Collects rows as parenthesised value lists and sends them to a query as insert statements. Rows
 * go in through agrego and wait in filas_ until ejecuto takes them all. On PostgreSQL and SQLite
 * connections that are not the remote kind, ejecuto packs rows into batches limited by row count
 * and character count. Elsewhere it sends one statement per row. Each batch or single row goes
 * through ejecuto_una, which closes the query, writes the header and the rows, and executes.
 */
#include "insercion_filas.h"

#include "dbconn.h"
#include "timpquery.h"

#include <utility>

InsercionFilas::InsercionFilas(QString tabla, QStringList columnas)
    : tabla_(std::move(tabla)), columnas_(std::move(columnas))
{
}

void InsercionFilas::agrego(const QStringList &valores)
{
    filas_ << QLatin1Char('(') + valores.join(QStringLiteral(", ")) + QLatin1Char(')');
}

bool InsercionFilas::varias_filas_por_sentencia(const TImpQuery &q)
{
    const DBConn *db = q.Database();
    // A missing database counts as one row per statement, and so does the remote kind, even when
    // its engine name matches.
    return db != nullptr && db->tipo != BdWebData
           && (db->TipoMotor == QLatin1String("POSTGRESQL")
               || db->TipoMotor == QLatin1String("SQLITE"));
}

QString InsercionFilas::encabezado() const
{
    return QStringLiteral("insert into %1 (%2) values").arg(tabla_, columnas_.join(QStringLiteral(", ")));
}

void InsercionFilas::ejecuto(TImpQuery &q)
{
    // filas_ is emptied before any statement runs, so rows already taken are not kept when an
    // insert raises.
    const QStringList filas = std::exchange(filas_, {});
    if (!varias_filas_por_sentencia(q)) {
        for (const QString &fila : filas)
            ejecuto_una(q, {fila});
        return;
    }
    QStringList lote;
    qsizetype largo = 0;
    for (const QString &fila : filas) {
        // With 1,200 short rows the batches hold 500, 500 and 200. The isEmpty test lets a single
        // row longer than kLargoPorSentencia go alone instead of looping on an empty batch.
        if (!lote.isEmpty()
            && (lote.size() == kFilasPorSentencia || largo + fila.size() > kLargoPorSentencia)) {
            ejecuto_una(q, lote);
            lote.clear();
            largo = 0;
        }
        lote << fila;
        largo += fila.size();
    }
    if (!lote.isEmpty())
        ejecuto_una(q, lote);
}

void InsercionFilas::ejecuto_una(TImpQuery &q, const QStringList &filas) const
{
    q.Close();
    q.SQL = QStringList{encabezado(), filas.join(QStringLiteral(",\n"))};
    q.ExecSQL();
}
