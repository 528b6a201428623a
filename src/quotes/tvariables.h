#pragma once

#include "timpquery.h"

#include <QString>

class DBConn;
class ItemList;

// The condition and base magnitudes of calculation lines (COTIVARIABLES, read only), one set
// per operation type name.
class Tvariables
{
public:
    explicit Tvariables(DBConn *dbName);
    Tvariables(const Tvariables &) = delete;
    Tvariables &operator=(const Tvariables &) = delete;

    // The magnitudes of the type in result order; the only one is selected.
    void cargo_combo(const QString &tipo, ItemList &combo);
    // 0 when the name is not a magnitude of the type.
    int doy_codigo(const QString &tipo, const QString &nombre);
    // Empty when there is no such magnitude.
    QString doy_nombre(int codigo);
    static QString doy_tipo_calculo(int i);
    static QString doy_sobre_imp_com(int i);

private:
    void abro(const QStringList &sql);

    TImpQuery cons;
};
