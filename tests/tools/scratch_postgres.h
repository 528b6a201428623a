#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A PostgreSQL server of its own for one test, as an office has one: on 127.0.0.1, with
// password authentication, the superuser "postgres" and no other role. Run as the postgres
// user when the test runs as root. Stopped and removed when it goes.
class ScratchPostgres
{
public:
    static constexpr const char *kSuperuserPassword = "clave del servidor; {con} símbolos";

    ScratchPostgres();
    ~ScratchPostgres();
    ScratchPostgres(const ScratchPostgres &) = delete;
    ScratchPostgres &operator=(const ScratchPostgres &) = delete;

    // A port of 127.0.0.1 that nothing listened on a moment ago.
    static int unusedPort();

    bool running() const { return port_ != 0; }
    // Why it is not running.
    const QString &failure() const { return failure_; }
    int port() const { return port_; }

    // Runs a client program of the server (psql, pg_dump, pg_restore) as the superuser,
    // "-h 127.0.0.1 -p <port>" put first; its standard output, failing the test on an error.
    QByteArray client(const QString &program, const QStringList &arguments) const;
    // psql's unaligned, tuples-only answer to a query on a database.
    QString query(const QString &database, const QString &sql) const;

private:
    QString binary(const QString &program) const;
    bool serverCommand(const QStringList &command);

    QTemporaryDir dir_;
    QString binDir_;
    int port_ = 0;
    QString failure_;
};
