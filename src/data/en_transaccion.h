#pragma once

#include <functional>

class DBConn;

// Runs trabajo as one unit on db: it commits when trabajo returns and rolls back when it raises
// (the error then propagates). A transaction the caller already holds is left to the caller.
void en_transaccion(DBConn &db, const std::function<void()> &trabajo);
