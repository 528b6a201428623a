#pragma once

#include "timpquery.h"
#include "tseg_params.h"

#include <QString>

class DBConn;

// The one-row security switch secure_imp in the host program's data database: whether
// security is on, where the security database is and the schema level of its tables.
class TSecureImp
{
public:
    explicit TSecureImp(DBConn *datos);

    // Whether `activa` of the first row is 1. Without the table it is created with one row,
    // switched off, for `alias`, and the answer is false.
    bool seguridad_esta_activada(const QString &alias);
    // The security database of the switch row and the schema level of its tables (`act`);
    // a row without `act` gets the column, at level 0.
    int leo_config_seguridad(TSegParams &params);
    // Turns the switch on or off in every row.
    void grabo_activa(bool activa);
    // Runs the statement that records a schema level; false when it failed and may fail.
    bool grabo_nivel(const QString &sentencia, bool puede_fallar);

private:
    void creo_tabla(const QString &alias);
    int leo_nivel();

    TImpQuery Cons_datos;
};
