/*
 * Keeps the components of a form in a list. They are found by name, ignoring case, or by id, and
 * each lookup takes the last matching entry. addComponentId returns the entry that already has
 * that id, or appends one that carries it.
 */
#include "tform_components.h"

#include "ultima_posicion.h"

TFormComponent &TFormComponents::add()
{
    return items_.emplace_back();
}

int TFormComponents::posicionDe(const QString &ComponentName) const
{
    return ultima_posicion(items_, [&ComponentName](const TFormComponent &c) {
        return c.ComponentName.compare(ComponentName, Qt::CaseInsensitive) == 0;
    });
}

TFormComponent *TFormComponents::GetComponent(const QString &ComponentName)
{
    const int posicion = posicionDe(ComponentName);
    // A name that is not present gives null, not an entry.
    return posicion >= 0 ? &items_[posicion] : nullptr;
}

const TFormComponent *TFormComponents::GetComponent(const QString &ComponentName) const
{
    const int posicion = posicionDe(ComponentName);
    return posicion >= 0 ? &items_.at(posicion) : nullptr;
}

TFormComponent &TFormComponents::addComponentId(int ComponentId)
{
    const int posicion = ultima_posicion(
        items_, [ComponentId](const TFormComponent &c) { return c.ComponentId == ComponentId; });
    // A repeated id reuses its entry, so one call adds at most one item.
    if (posicion >= 0)
        return items_[posicion];
    TFormComponent &nuevo = add();
    nuevo.ComponentId = ComponentId;
    return nuevo;
}
