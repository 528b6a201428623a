/*
 * Connects db using only the alias in its parameters, and turns a failed Connect into a SetupError
 * carrying the connection's last error.
 */
#include "alias_connection.h"

#include "dbconn.h"
#include "setup_error.h"
#include "tdbparameters.h"

void connectToAlias(DBConn &db, const QString &alias)
{
    TDBParameters parameters;
    parameters.Alias = alias;
    if (!db.Connect(parameters, QString()))
        throw SetupError(QStringLiteral("cannot connect to the data source %1: %2")
                             .arg(alias, db.lastError()));
}
