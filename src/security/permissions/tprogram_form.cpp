/*
 * Adds a component by name; when one with that name already exists, case ignored, it is returned
 * unchanged and the other arguments are ignored.
 */
#include "tprogram_form.h"

TFormComponent &TProgramForm::addComponent(const QString &name, const QString &prop,
                                           const QString &vSi, const QString &vNo, int id)
{
    if (TFormComponent *existente = Components.GetComponent(name))
        return *existente;
    return Components.add() = TFormComponent{name, id, prop, vSi, vNo, {}, {}};
}
