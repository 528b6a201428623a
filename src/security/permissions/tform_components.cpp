/*
 * Holds one form's components in insertion order, finding them through ultima_posicion and
 * appending only when a lookup fails.
 */
#include "tform_components.h"

#include "ultima_posicion.h"

TFormComponent &TFormComponents::add()
{
    return items_.emplace_back();
}

const TFormComponent *TFormComponents::GetComponent(const QString &ComponentName) const
{
    const int posicion = ultima_posicion(items_, [&ComponentName](const TFormComponent &c) {
        return c.ComponentName.compare(ComponentName, Qt::CaseInsensitive) == 0;
    });
    return posicion >= 0 ? &items_.at(posicion) : nullptr;
}

TFormComponent &TFormComponents::addComponentId(int ComponentId)
{
    // Matched by id alone, so a component added with id 0 answers a request for id 0.
    const int posicion = ultima_posicion(
        items_, [ComponentId](const TFormComponent &c) { return c.ComponentId == ComponentId; });
    if (posicion >= 0)
        return items_[posicion];
    // The new component has only its id; name, property and values stay empty.
    TFormComponent &nuevo = add();
    nuevo.ComponentId = ComponentId;
    return nuevo;
}
