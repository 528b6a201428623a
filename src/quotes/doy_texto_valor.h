#pragma once

#include "tlineas_calculos.h"

#include <QString>

class Tvariables;

// The magnitude value that stands for an open upper bound of a condition range.
inline constexpr double hasta_abierto = 9999999999.0;

// The sentence that describes one calculation line, with the magnitude names of variables:
// "Si N desde 0 hasta 10000,     1.5000% sobre B".
QString doy_texto_valor(Tvariables &variables, int condicion, double desde, double hasta,
                        double valor, int sobre, int tipo_calculo);
QString doy_texto_valor(Tvariables &variables, const Tlinea_calculo &linea);
// The sentences of the lines as HTML text, separated by "<br>".
QString sentencias_html(Tvariables &variables, const Tlineas_calculos &lineas);
