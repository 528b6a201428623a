#pragma once

#include "catalogo.h"

// Transport types (DUA00003 of the customs reference database).
class Ttipo_transporte : public TCatalogo
{
public:
    using TCatalogo::TCatalogo;

    QString doy_nombre(int cod);
    int doy_codigo(const QString &nom);
    // The names, without codes, in the engine's order.
    void cargo_combo(ItemList &combo);
    // Deletes every transport type but that one.
    void asigno_transporte_por_defecto(int cod);
};
