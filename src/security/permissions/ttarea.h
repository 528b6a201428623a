#pragma once

#include "ttarea_grupos.h"

#include <QString>

// A task of a program. In the component's list `activa` is the logged-in user's effective state
// and `Grupos` the user's groups that grant it; in a group's rights list `activa` is that
// group's grant.
struct TTarea
{
    int Id = 0;
    QString Nombre;
    int Padre = 0;  // 0: top level
    bool activa = false;
    TTareaGrupos Grupos;
};
