#pragma once

#include "tprogram.h"

#include <QString>

// The fixed table of the family's executables and their SEG_SISTEMAS ids.
class ProgramFamily
{
public:
    // The program of that executable name (extension and case do not matter): its id and
    // description, or id 0 and an empty description when the family does not know it.
    // `nombre` is always the upper-case name; `path` stays empty.
    static TProgram doy_programa(const QString &executableName);
};
