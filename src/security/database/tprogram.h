#pragma once

#include <QString>

// A program of the family as it identifies itself: id in SEG_SISTEMAS (0 = unknown),
// upper-case executable name, description and full executable path.
struct TProgram
{
    int id = 0;
    QString nombre;
    QString descripcion;
    QString path;
};
