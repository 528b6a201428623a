#pragma once

#include "tdatetime.h"

#include <QString>

// One entry of a quotation's approval log: what one security group did about the quotation.
struct Tautorizacion
{
    int grupo = 0;
    int estado = 0;
    int usuario = 0;  // -1: nobody acted yet
    QString tipo;     // "A", "M", "R"; empty: no action yet
    TDateTime fecha;  // zero: not yet
    QString observaciones;
};
