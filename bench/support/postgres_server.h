#pragma once

#include <QString>
#include <QTemporaryDir>

// A PostgreSQL server on 127.0.0.1 for one benchmark run, started with the tests' script and
// stopped when this goes; the ODBC test environment finds it through QM_PG_PORT_FILE.
class PostgresServer
{
public:
    PostgresServer();
    ~PostgresServer();
    PostgresServer(const PostgresServer &) = delete;
    PostgresServer &operator=(const PostgresServer &) = delete;

    // Why the server is not running; empty when it runs.
    const QString &failure() const { return failure_; }

private:
    bool script(const QString &action, QString *output);

    QTemporaryDir stateDir_;
    QString failure_;
};
