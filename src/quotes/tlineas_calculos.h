#pragma once

#include "coleccion.h"
#include "tlinea_calculo.h"

// The calculation lines of a billing item or of one of its concept lines, in order.
using Tlineas_calculos = Coleccion<Tlinea_calculo>;
