#pragma once

#include "tlineas_calculos.h"

// One expense concept imputed to a billing item, with its own calculation lines; a copy
// shares nothing with its source.
struct Tlinea_rubro
{
    int concepto = 0;
    double maximo = 0;
    int moneda = 0;
    bool siempre = false;
    bool separa_concepto = false;
    bool liq_impuestos = false;
    int sobre_que_liq_impuestos = 0;  // 0 profit, 1 total, -1 not chosen
    bool anticipa = false;
    Tlineas_calculos lineas;
};

// The concept lines of a billing item, in order.
using Tlineas_rubro = Coleccion<Tlinea_rubro>;
