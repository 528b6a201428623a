/*
 * Answers whether a table lacks a column and runs layout statements. Column names are cached per
 * table after one empty select. Both runners clear that cache first, since their statements may
 * change the layout, so the next check reads the table again. The remote kind skips the cache and
 * probes each column with a conditioned select.
 */
#include "schema_upgrade.h"

#include "dbconn.h"
#include "timpquery.h"

SchemaUpgrade::SchemaUpgrade(DBConn *db) : db_(db) {}

bool SchemaUpgrade::columnMissing(const QString &table, const QString &column,
                                  const QString &condition) const
{
    // Other kinds use the cached column set, so many checks on one table cost a single query.
    if (db_->tipo != BdWebData)
        return !columnsOf(table).contains(column.toLower());
    TImpQuery probe(db_, true);
    return !probe.openTolerated({QStringLiteral("select %1 from %2").arg(column, table),
                                 QStringLiteral("where ") + condition});
}

const QSet<QString> &SchemaUpgrade::columnsOf(const QString &table) const
{
    const QString key = table.toLower();
    auto found = columns_.constFind(key);
    if (found != columns_.cend())
        return *found;
    QSet<QString> names;
    TImpQuery probe(db_, true);
    // The where 1=0 gives no rows but still the field names; a failed open leaves the set empty
    // and caches it, so every column reads as missing until a runner clears the cache.
    if (probe.openTolerated({QStringLiteral("select * from %1 where 1=0").arg(table)})) {
        QStringList fields;
        probe.GetFieldNames(fields);
        for (const QString &field : fields)
            names.insert(field.toLower());
    }
    return *columns_.insert(key, names);
}

void SchemaUpgrade::runIgnoringErrors(const QStringList &statements) const
{
    columns_.clear();  // the layout may change
    // A refused statement leaves the layout as it is; later reads of a missing column fail where
    // they are made.
    TImpQuery q(db_, true);
    for (const QString &statement : statements)
        q.execTolerated({statement});
}

void SchemaUpgrade::run(const QStringList &statements) const
{
    columns_.clear();  // the layout may change
    TImpQuery q(db_, true);
    // One query is reused, and ExecSQL raising ends the loop, so the statements after a failing
    // one don't run.
    for (const QString &statement : statements) {
        q.SQL = QStringList{statement};
        q.ExecSQL();
    }
}
