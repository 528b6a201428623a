#pragma once

// One calculation line: a value, optionally only while a condition magnitude is in a range.
struct Tlinea_calculo
{
    int condicion = 0;  // below 1: no condition
    double desde = 0;
    double hasta = 0;   // 9999999999: open upper bound
    int tipo_calculo = 0;
    double valor = 0;
    int sobre = 0;
};
