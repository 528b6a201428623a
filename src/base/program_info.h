#pragma once

#include <QString>

// Identity of the running program.
class ProgramInfo
{
public:
    // The program's file name without extension ("cotizaciones" for the program itself).
    static QString fileBaseName();
    // major.minor.release.build
    static QString version();
};
