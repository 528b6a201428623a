/*
 * Picks a component's on or off value and adds a linked task only when its id is not yet linked.
 */
#include "tform_component.h"

int TFormComponent::valor_num(bool activo) const
{
    return valor_str(activo).toInt();
}

QString TFormComponent::valor_str(bool activo) const
{
    return activo ? Valor_SI : Valor_NO;
}

TTarea &TFormComponent::addTarea(int id, int padre, bool activa)
{
    if (TTarea *existente = Tareas.GetTarea(id))
        return *existente;
    return Tareas.add() = TTarea{id, {}, padre, activa, {}};
}
