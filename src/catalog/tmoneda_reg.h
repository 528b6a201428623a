#pragma once

#include <QString>

// One currency remembered by the currency catalogue.
struct TMoneda_Reg
{
    QString nombre;
    int codigo = 0;
    QString signo;
};
