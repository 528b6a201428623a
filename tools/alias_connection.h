#pragma once

#include <QString>

class DBConn;

// Connects db to the ODBC data source alias with the installation's credentials; raises
// SetupError with the driver's reason when it cannot.
void connectToAlias(DBConn &db, const QString &alias);
