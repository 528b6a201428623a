#pragma once

#include "ttareas.h"

#include <QString>

// A control of a form gated by tasks: which property to set, and to which value when the
// control is on and when it is off. "TLISTITEM" dims the items of a list whose caption is
// Valor_SI.
class TFormComponent
{
public:
    QString ComponentName;
    int ComponentId = 0;
    QString Propiedad;
    QString Valor_SI;
    QString Valor_NO;
    QString texto;
    TTareas Tareas;  // the linked tasks; only their ids are used

    // The on or off value read as an integer; 0 when it is not one.
    int valor_num(bool activo) const;
    QString valor_str(bool activo) const;
    // The linked task with that id; appended with that parent and state when missing.
    TTarea &addTarea(int id, int padre, bool activa);
};
