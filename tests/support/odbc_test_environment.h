#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

// A private ODBC and settings environment for one test process: its own odbcinst.ini and
// odbc.ini (ODBCSYSINI, ODBCINI) and its own settings root (QUORVANTA_ROOT), so tests never
// touch the user's configuration. Create it before the first ODBC call of the process.
class OdbcTestEnvironment
{
public:
    static OdbcTestEnvironment &instance();

    QString directory() const;
    QString settingsRoot() const;

    // A data source on a new, empty SQLite file (or the given file) through the given driver
    // entry. Any driver name that is not "SQLite3" is registered as a further driver entry
    // pointing at the SQLite driver (to exercise driver descriptions).
    QString addSqliteDataSource(const QString &name, const QString &databaseFile = {},
                                const QString &driverName = QStringLiteral("SQLite3"));

    // A data source on a new, empty database of the test PostgreSQL server (driver
    // "PostgreSQL Unicode", role sysdba). False when no server is running; see
    // postgresUnavailableReason().
    bool addPostgresDataSource(const QString &name);
    // The same, with the data source connecting to the given port of 127.0.0.1 (a proxy in
    // front of the server) instead of the server's own.
    bool addPostgresDataSourceThrough(const QString &name, int connectionPort);
    // The test server's port; 0 when no server is running.
    int postgresServerPort() const;
    QString postgresUnavailableReason() const;

    // The environment for a child process that must see the same data sources and settings.
    QProcessEnvironment processEnvironment() const;

private:
    OdbcTestEnvironment();
    void writeDriver(const QString &driverName, const QString &library);
    void writeDataSource(const QString &name, const QString &body);

    QTemporaryDir dir_;
};

// Skips the current test when the PostgreSQL test server is not running.
#define QM_ADD_POSTGRES_OR_SKIP(name)                                                            \
    do {                                                                                         \
        if (!OdbcTestEnvironment::instance().addPostgresDataSource(name))                        \
            GTEST_SKIP() << OdbcTestEnvironment::instance().postgresUnavailableReason().toStdString(); \
    } while (0)
