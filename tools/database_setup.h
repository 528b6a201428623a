#pragma once

#include "setup_report.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

class DBConn;
class SqlScript;
class SqlStatement;

// Applies the layout of one database (db/schema/<database>.sql, then the engine's own tables in
// db/<engine>/<database>.sql when there is such a file) and optionally its demo rows
// (db/demo/<database>.sql) to an open connection, in one transaction. Tables that exist are
// left alone, and demo rows go only into empty tables, so running it again changes nothing.
// Failures raise SetupError after rolling the transaction back.
class DatabaseSetup
{
public:
    // "coti", "dua", "contab", "aduana".
    static const QStringList &databaseNames();

    // Connects to the ODBC data source `alias` (credentials of the installation), runs the
    // set-up and disconnects.
    static SetupReport runOnAlias(const QString &alias, const QString &database, bool withDemo,
                                  const QString &sourceDir);

    // The layout scripts of the database on an engine ("sqlite", "postgresql"), in order.
    static QStringList layoutPaths(const QString &sourceDir, const QString &database,
                                   const QString &engineFolder);

    DatabaseSetup(DBConn &db, QString sourceDir);
    SetupReport run(const QString &database, bool withDemo);

private:
    static void requireKnownDatabase(const QString &database);
    QString demoPath(const QString &database) const;
    void runScripts(const QString &database, bool withDemo, SetupReport &report);
    void applyLayout(const SqlScript &script, SetupReport &report);
    void loadDemo(const SqlScript &script, SetupReport &report);
    bool acceptsDemoRows(const QString &table, SetupReport &report);
    bool tableExists(const QString &table) const;
    void execute(const SqlStatement &statement, const SqlScript &script);

    DBConn &db_;
    QString sourceDir_;
    QSet<QString> tables_;               // upper-case names of the tables in the database
    QHash<QString, bool> demoAccepted_;  // per upper-case table name: empty before the load
};
