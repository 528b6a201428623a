#pragma once

#include "tlineas_calculos.h"

#include <QString>

#include <functional>

class Tvariables;

// The name of a magnitude by its code.
using NombreMagnitud = std::function<QString(int codigo)>;

// The magnitude value that stands for an open upper bound of a condition range.
inline constexpr double hasta_abierto = 9999999999.0;

// The sentence that describes one calculation line, with the magnitude names of variables:
// "Si N desde 0 hasta 10000,     1.5000% sobre B".
QString doy_texto_valor(Tvariables &variables, int condicion, double desde, double hasta,
                        double valor, int sobre, int tipo_calculo);
QString doy_texto_valor(Tvariables &variables, const Tlinea_calculo &linea);
// The same with the magnitude names from nombre.
QString doy_texto_valor(const NombreMagnitud &nombre, const Tlinea_calculo &linea);
// The sentences of the lines as HTML text, separated by "<br>".
QString sentencias_html(const NombreMagnitud &nombre, const Tlineas_calculos &lineas);
