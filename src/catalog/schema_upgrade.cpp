#include "schema_upgrade.h"

#include "timpquery.h"

SchemaUpgrade::SchemaUpgrade(DBConn *db) : db_(db) {}

bool SchemaUpgrade::columnMissing(const QString &table, const QString &column,
                                  const QString &condition) const
{
    TImpQuery probe(db_, true);
    return !probe.openTolerated({QStringLiteral("select %1 from %2").arg(column, table),
                                 QStringLiteral("where ") + condition});
}

void SchemaUpgrade::runIgnoringErrors(const QStringList &statements) const
{
    // A refused statement leaves the layout as it is; later reads of a missing column fail where
    // they are made.
    TImpQuery q(db_, true);
    for (const QString &statement : statements)
        q.execTolerated({statement});
}

void SchemaUpgrade::run(const QStringList &statements) const
{
    TImpQuery q(db_, true);
    for (const QString &statement : statements) {
        q.SQL = QStringList{statement};
        q.ExecSQL();
    }
}
