/*
 * Executes the statements one by one through a single query, between BeginTransaction and
 * EndTransaction on db.
 */
#include "bench_statements.h"

#include "dbconn.h"
#include "timpquery.h"

void run_in_one_transaction(DBConn &db, const QStringList &statements)
{
    TImpQuery q(&db, true);
    db.BeginTransaction();
    for (const QString &statement : statements) {
        q.SQL = QStringList{statement};
        q.ExecSQL();
    }
    db.EndTransaction();
}
