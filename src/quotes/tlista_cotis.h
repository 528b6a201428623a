#pragma once

#include "coleccion.h"
#include "timpquery.h"
#include "titem_lista_cotis.h"

class DBConn;

// The particular quotations derived from a general quotation.
class Tlista_cotis : public Coleccion<Titem_lista_cotis>
{
public:
    explicit Tlista_cotis(DBConn *dbName);

    // Replaces the entries by the quotations with a client whose parent is cod_padre.
    void cargo_clientes_con_padre(int cod_padre);

    TImpQuery cons;
};
