/*
 * Runs a statement that may fail and turns a database error into false. On PostgreSQL inside an
 * open transaction, the statement is wrapped in a savepoint. The savepoint commands go through a
 * separate query on the same connection; the savepoint is released on success and rolled back to
 * on failure.
 */
#include "tolerated_statement.h"

#include "dbconn.h"
#include "edatabaseerror.h"
#include "timpquery.h"

namespace {

const QString kSavepoint = QStringLiteral("qm_security_tolerated");

void runAside(DBConn *db, const QString &statement)
{
    TImpQuery aside(db);
    aside.SQL = QStringList{statement};
    aside.ExecSQL();
}

bool needsSavepoint(const TImpQuery &query)
{
    return query.Database()->InTransaction() &&
           query.Driver() == QLatin1StringView("POSTGRESQL");
}

}  // namespace

template <typename Run>
bool ToleratedStatement::guarded(TImpQuery &query, const QStringList &lines, Run run)
{
    const bool savepoint = needsSavepoint(query);
    if (savepoint)
        runAside(query.Database(), QStringLiteral("SAVEPOINT ") + kSavepoint);
    // Any earlier result set is closed before its SQL is replaced.
    query.Close();
    query.SQL = lines;
    bool ok = true;
    try {
        run(query);
    } catch (const EDatabaseError &) {
        ok = false;
    }
    // Rolling back to the savepoint lets the surrounding transaction carry on after the failure.
    if (savepoint)
        runAside(query.Database(), (ok ? QStringLiteral("RELEASE SAVEPOINT ")
                                       : QStringLiteral("ROLLBACK TO SAVEPOINT ")) +
                                       kSavepoint);
    return ok;
}

bool ToleratedStatement::exec(TImpQuery &query, const QStringList &lines)
{
    return guarded(query, lines, [](TImpQuery &q) { q.ExecSQL(); });
}

bool ToleratedStatement::open(TImpQuery &query, const QStringList &lines)
{
    return guarded(query, lines, [](TImpQuery &q) { q.setActive(true); });
}
