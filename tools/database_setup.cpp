/*
 * Creates one database's tables from SQL scripts in the data folder and can also load its demo
 * rows, all inside one en_transaccion call. run() checks the database name. runScripts then reads
 * every script, records the tables the connection already has, applies each layout statement by
 * statement and finally loads the demo inserts. tables_ and demoAccepted_ are per-run state,
 * cleared at the start of their steps. Every failed statement becomes a SetupError naming its
 * script, line and text.
 */
#include "database_setup.h"

#include "alias_connection.h"
#include "dbconn.h"
#include "edatabaseerror.h"
#include "en_transaccion.h"
#include "setup_error.h"
#include "sql_script.h"
#include "timpquery.h"

#include <QDir>
#include <QFile>

namespace {

// Maps the connection's engine to the folder of its engine-specific scripts. Any other engine
// stops the set-up before a script is read.
QString engineFolder(const DBConn &db)
{
    if (db.TipoMotor == QLatin1String("SQLITE"))
        return QStringLiteral("sqlite");
    if (db.TipoMotor == QLatin1String("POSTGRESQL"))
        return QStringLiteral("postgresql");
    throw SetupError(QStringLiteral("data source %1 uses the engine \"%2\"; only SQLite and "
                                    "PostgreSQL are supported")
                         .arg(db.Alias, db.TipoMotor));
}

}  // namespace

const QStringList &DatabaseSetup::databaseNames()
{
    static const QStringList names{QStringLiteral("coti"), QStringLiteral("dua"),
                                   QStringLiteral("contab"), QStringLiteral("aduana")};
    return names;
}

// Both runOnAlias (before connecting) and run (before the transaction) call this, so an unknown
// name fails before any database work.
void DatabaseSetup::requireKnownDatabase(const QString &database)
{
    if (!databaseNames().contains(database))
        throw SetupError(QStringLiteral("unknown database \"%1\"; expected one of: %2")
                             .arg(database, databaseNames().join(QStringLiteral(", "))));
}

SetupReport DatabaseSetup::runOnAlias(const QString &alias, const QString &database,
                                      bool withDemo, const QString &sourceDir)
{
    requireKnownDatabase(database);
    DBConn db;
    connectToAlias(db, alias);
    return DatabaseSetup(db, sourceDir).run(database, withDemo);
}

DatabaseSetup::DatabaseSetup(DBConn &db, QString sourceDir)
    : db_(db), sourceDir_(std::move(sourceDir))
{
}

SetupReport DatabaseSetup::run(const QString &database, bool withDemo)
{
    requireKnownDatabase(database);
    SetupReport report;
    en_transaccion(db_, [&] { runScripts(database, withDemo, report); });
    return report;
}

QStringList DatabaseSetup::layoutPaths(const QString &sourceDir, const QString &database,
                                       const QString &engineFolder)
{
    const QDir source(sourceDir);
    // The common schema is always listed first. The engine file follows only if it exists, giving,
    // for example, db/schema/dua.sql then db/postgresql/dua.sql.
    QStringList paths{source.filePath(QStringLiteral("db/schema/%1.sql").arg(database))};
    const QString engineLayout =
        source.filePath(QStringLiteral("db/%1/%2.sql").arg(engineFolder, database));
    if (QFile::exists(engineLayout))
        paths << engineLayout;
    return paths;
}

QString DatabaseSetup::demoPath(const QString &database) const
{
    return QDir(sourceDir_).filePath(QStringLiteral("db/demo/%1.sql").arg(database));
}

void DatabaseSetup::runScripts(const QString &database, bool withDemo, SetupReport &report)
{
    QList<SqlScript> layouts;
    // All layout scripts, and the demo script when asked for, are read before the first statement
    // executes.
    for (const QString &path : layoutPaths(sourceDir_, database, engineFolder(db_)))
        layouts << SqlScript::fromFile(path);
    const SqlScript demo = withDemo ? SqlScript::fromFile(demoPath(database)) : SqlScript();
    QStringList names;
    db_.GetTableNames(names);
    // Names are compared upper-cased, so a table reported as d0000010 matches a CREATE for
    // D0000010.
    tables_.clear();
    for (const QString &name : names)
        tables_.insert(name.toUpper());
    for (const SqlScript &layout : layouts)
        applyLayout(layout, report);
    loadDemo(demo, report);
}

void DatabaseSetup::applyLayout(const SqlScript &script, SetupReport &report)
{
    // A CREATE TABLE decides for itself and for every statement after it up to the next CREATE
    // TABLE. Statements following an existing table's CREATE are skipped with it, while statements
    // before the first CREATE always run.
    bool skipping = false;
    for (const SqlStatement &statement : script.statements()) {
        const QString table = statement.createdTable();
        if (!table.isEmpty()) {
            skipping = tableExists(table);
            (skipping ? report.existingTables : report.createdTables) << table;
            // Recording every created table makes a later CREATE of the same name, in this or the
            // next layout script, count as existing.
            tables_.insert(table.toUpper());
        }
        if (!skipping)
            execute(statement, script);
    }
}

void DatabaseSetup::loadDemo(const SqlScript &script, SetupReport &report)
{
    demoAccepted_.clear();
    for (const SqlStatement &statement : script.statements()) {
        const QString table = statement.insertedTable();
        // Any statement other than an INSERT fails the load only when it is reached, after the
        // earlier inserts have run.
        if (table.isEmpty())
            throw SetupError(QStringLiteral("%1, line %2: demo scripts hold INSERT statements only")
                                 .arg(script.source())
                                 .arg(statement.line()));
        // Each table is judged once, on its first insert. A table that already had rows gets none
        // of the demo rows.
        if (!acceptsDemoRows(table, report))
            continue;
        execute(statement, script);
        ++report.insertedRows;
    }
}

bool DatabaseSetup::acceptsDemoRows(const QString &table, SetupReport &report)
{
    const QString key = table.toUpper();
    const auto known = demoAccepted_.constFind(key);
    // The cached answer keeps a table accepted after its first demo insert has made it non-empty.
    if (known != demoAccepted_.constEnd())
        return *known;
    TImpQuery count(&db_);
    count.SQL << QStringLiteral("select count(*) from %1").arg(table);
    try {
        count.setActive(true);
    } catch (const EDatabaseError &error) {
        throw SetupError(QStringLiteral("cannot count the rows of %1: %2")
                             .arg(table, error.message()));
    }
    // The decision uses the count taken before any demo insert into that table. Tables already
    // holding rows are listed in filledTables, empty ones in loadedTables.
    const bool empty = count.Fields(0).AsInteger() == 0;
    count.Close();
    (empty ? report.loadedTables : report.filledTables) << table;
    demoAccepted_.insert(key, empty);
    return empty;
}

bool DatabaseSetup::tableExists(const QString &table) const
{
    return tables_.contains(table.toUpper());
}

// Every statement runs in its own query, and error messages cut the statement text to 300
// characters.
void DatabaseSetup::execute(const SqlStatement &statement, const SqlScript &script)
{
    TImpQuery query(&db_);
    query.SQL << statement.text();
    try {
        query.ExecSQL();
    } catch (const EDatabaseError &error) {
        throw SetupError(QStringLiteral("%1, line %2: %3\n%4")
                             .arg(script.source())
                             .arg(statement.line())
                             .arg(error.message(), statement.text().left(300)));
    }
}
