#pragma once

#include <QStringList>

class DBConn;

// Runs the statements on db as one transaction; raises on the first that fails.
void run_in_one_transaction(DBConn &db, const QStringList &statements);
