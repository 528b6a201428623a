#include "schema_upgrade.h"

#include "edatabaseerror.h"
#include "timpquery.h"

SchemaUpgrade::SchemaUpgrade(DBConn *db) : db_(db) {}

bool SchemaUpgrade::columnMissing(const QString &table, const QString &column,
                                  const QString &condition) const
{
    TImpQuery probe(db_, true);
    probe.SQL = QStringList{QStringLiteral("select %1 from %2").arg(column, table),
                            QStringLiteral("where ") + condition};
    try {
        probe.setActive(true);
        return false;
    } catch (const EDatabaseError &) {
        return true;
    }
}

void SchemaUpgrade::runIgnoringErrors(const QStringList &statements) const
{
    for (const QString &statement : statements) {
        try {
            run({statement});
        } catch (const EDatabaseError &) {
            // The layout stays as it is; later reads of a missing column fail where they are made.
        }
    }
}

void SchemaUpgrade::run(const QStringList &statements) const
{
    TImpQuery q(db_, true);
    for (const QString &statement : statements) {
        q.SQL = QStringList{statement};
        q.ExecSQL();
    }
}
