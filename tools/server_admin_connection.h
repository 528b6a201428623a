#pragma once

#include <QSqlDatabase>
#include <QSet>
#include <QString>
#include <QVariantList>

// A connection to one database of the installation's PostgreSQL server through the ODBC
// driver "PostgreSQL Unicode", as a login that may create databases and roles. Names are
// quoted by the server (format's %I) and values are bound parameters. Connecting is bounded
// in time.
class ServerAdminConnection
{
public:
    static constexpr const char *kDriver = "PostgreSQL Unicode";
    static constexpr int kConnectSeconds = 10;

    // Raises SetupError, in Spanish, when the server cannot be reached or refuses the login.
    ServerAdminConnection(const QString &host, int port, const QString &login, const QString &password,
                   const QString &database = QStringLiteral("postgres"));
    ~ServerAdminConnection();
    ServerAdminConnection(const ServerAdminConnection &) = delete;
    ServerAdminConnection &operator=(const ServerAdminConnection &) = delete;

    bool databaseExists(const QString &name);
    bool roleExists(const QString &name);
    void createRole(const QString &name, const QString &password);
    void createDatabase(const QString &name, const QString &owner);
    // Lets the role create tables in this connection's database.
    void grantSchema(const QString &role);

    // Lower-case names of the tables of this connection's database.
    QSet<QString> tables();
    bool columnExists(const QString &table, const QString &column);
    bool hasRows(const QString &select, const QVariantList &values);

private:
    QVariant scalar(const QString &select, const QVariantList &values);
    // Builds a statement with the server's format() from bound values and runs it.
    void executeFormatted(const QString &pattern, const QVariantList &values);
    void execute(const QString &statement, const QVariantList &values);

    QString connectionName_;
    QSqlDatabase db_;
};
