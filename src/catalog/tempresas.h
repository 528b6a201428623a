#pragma once

#include "catalogo.h"

// The office's companies (EMPRESAS of the DUA database).
class Tempresas : public TCatalogo
{
public:
    using TCatalogo::TCatalogo;

    // The names in the engine's order; the only one selected.
    void cargo_combo(ItemList &combo);
    int doy_codigo(const QString &nom);
    QString doy_nombre(int cod);
};
