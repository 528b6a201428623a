/*
 * Opens a named QODBC connection to a PostgreSQL database and runs administrative statements on
 * it. Every statement goes through prepared(), which binds the values and turns any prepare or
 * exec failure into a SetupError. Statements that need role or database names are built by the
 * server's format() from bound text values and then run as plain SQL. The destructor closes the
 * connection and removes it from Qt's connection registry.
 */
#include "server_admin_connection.h"

#include "setup_error.h"

#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

namespace {

// An ODBC attribute value, in braces when ';', braces or outer spaces in it could end it.
QString braced(const QString &value)
{
    // Example: "abc" is returned as it is, "a;b" becomes "{a;b}" and "x}y" becomes "{x}}y}", since
    // a '}' inside braces is written twice.
    if (!value.contains(QRegularExpression(QStringLiteral(R"([;{}]|^\s|\s$)"))))
        return value;
    QString escaped = value;
    escaped.replace(QLatin1Char('}'), QStringLiteral("}}"));
    return QLatin1Char('{') + escaped + QLatin1Char('}');
}

QSqlQuery prepared(const QSqlDatabase &db, const QString &statement, const QVariantList &values)
{
    QSqlQuery query(db);
    // Forward-only results are enough, because every caller reads the rows once in order.
    query.setForwardOnly(true);
    if (!query.prepare(statement))
        throw SetupError(QStringLiteral("El servidor rechazó la consulta: %1")
                             .arg(query.lastError().text()));
    for (const QVariant &value : values)
        query.addBindValue(value);
    if (!query.exec())
        throw SetupError(QStringLiteral("Falló en el servidor: %1 (%2)")
                             .arg(query.lastError().text(), statement.left(120)));
    return query;
}

}  // namespace

ServerAdminConnection::ServerAdminConnection(const QString &host, int port, const QString &login,
                               const QString &password, const QString &database)
    : connectionName_(QStringLiteral("qm_admin_") + QUuid::createUuid().toString(QUuid::Id128))
{
    db_ = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), connectionName_);
    // Only the login and the password are braced; the connect_timeout option limits the connection
    // attempt to kConnectSeconds.
    db_.setDatabaseName(
        QStringLiteral("DRIVER={%1};SERVER=%2;PORT=%3;DATABASE=%4;UID=%5;PWD=%6;"
                       "pqopt={connect_timeout=%7}")
            .arg(QLatin1String(kDriver), host)
            .arg(port)
            .arg(database, braced(login), braced(password))
            .arg(kConnectSeconds));
    if (!db_.open())
        throw SetupError(QStringLiteral("No se pudo conectar al servidor PostgreSQL %1:%2 (base "
                                        "%3) como \"%4\": %5")
                             .arg(host)
                             .arg(port)
                             .arg(database, login, db_.lastError().text()));
}

ServerAdminConnection::~ServerAdminConnection()
{
    db_.close();
    // The member handle is cleared before removeDatabase, because Qt expects no QSqlDatabase
    // object to still refer to a connection when it is removed.
    db_ = QSqlDatabase();
    QSqlDatabase::removeDatabase(connectionName_);
}

QVariant ServerAdminConnection::scalar(const QString &select, const QVariantList &values)
{
    QSqlQuery query = prepared(db_, select, values);
    // Gives a null QVariant when the select returns no row.
    return query.next() ? query.value(0) : QVariant();
}

bool ServerAdminConnection::hasRows(const QString &select, const QVariantList &values)
{
    return prepared(db_, select, values).next();
}

void ServerAdminConnection::execute(const QString &statement, const QVariantList &values)
{
    prepared(db_, statement, values);
}

void ServerAdminConnection::executeFormatted(const QString &pattern, const QVariantList &values)
{
    QStringList markers;
    for (qsizetype i = 0; i < values.size(); ++i)
        markers << QStringLiteral("?::text");
    const QString statement =
        scalar(QStringLiteral("select format('%1', %2)").arg(pattern, markers.join(u',')), values)
            .toString();
    execute(statement, {});
}

bool ServerAdminConnection::databaseExists(const QString &name)
{
    return hasRows(QStringLiteral("select 1 from pg_database where datname = ?"), {name});
}

bool ServerAdminConnection::roleExists(const QString &name)
{
    return hasRows(QStringLiteral("select 1 from pg_roles where rolname = ?"), {name});
}

void ServerAdminConnection::createRole(const QString &name, const QString &password)
{
    executeFormatted(QStringLiteral("create role %I login password %L"), {name, password});
}

void ServerAdminConnection::createDatabase(const QString &name, const QString &owner)
{
    // Cloning template0 lets the database be created with the UTF8 encoding whatever the encoding
    // of template1 is.
    executeFormatted(QStringLiteral("create database %I owner %I encoding %L template template0"),
                     {name, owner, QStringLiteral("UTF8")});
}

void ServerAdminConnection::grantSchema(const QString &role)
{
    executeFormatted(QStringLiteral("grant usage, create on schema public to %I"), {role});
}

QSet<QString> ServerAdminConnection::tables()
{
    QSet<QString> names;
    // Names are lower-cased, so callers can look up an unquoted table name however it was spelled.
    QSqlQuery query = prepared(db_,
                               QStringLiteral("select lower(table_name) from "
                                              "information_schema.tables where table_schema = "
                                              "current_schema()"),
                               {});
    while (query.next())
        names.insert(query.value(0).toString());
    return names;
}

bool ServerAdminConnection::columnExists(const QString &table, const QString &column)
{
    // Both the table and the column are compared without regard to case, within the connection's
    // current schema only.
    return hasRows(QStringLiteral("select 1 from information_schema.columns where table_schema "
                                  "= current_schema() and lower(table_name) = lower(?) and "
                                  "lower(column_name) = lower(?)"),
                   {table, column});
}
