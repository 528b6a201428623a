#pragma once

#include "trubro_facturacion.h"

class DBConn;

// One entry of a quotation's billing items; it owns its billing item.
struct Trubro
{
    explicit Trubro(DBConn *db) : rubro(db) {}

    Trubro_facturacion rubro;
};
