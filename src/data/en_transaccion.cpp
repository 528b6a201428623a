#include "en_transaccion.h"

#include "dbconn.h"

void en_transaccion(DBConn &db, const std::function<void()> &trabajo)
{
    if (db.InTransaction()) {
        trabajo();
        return;
    }
    db.BeginTransaction();
    try {
        trabajo();
    } catch (...) {
        // A lost connection cannot roll back; the server discards the open transaction itself,
        // and the original error is the one to report.
        try {
            db.RollbackTransaction();
        } catch (...) {
        }
        throw;
    }
    db.EndTransaction();
}
