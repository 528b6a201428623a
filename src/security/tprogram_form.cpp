/*
 * Adds a named component to a form only once. A name already present, in any case, returns the
 * existing entry unchanged, and the other arguments are ignored.
 */
#include "tprogram_form.h"

TFormComponent &TProgramForm::addComponent(const QString &name, const QString &prop,
                                           const QString &vSi, const QString &vNo, int id)
{
    if (TFormComponent *existente = Components.GetComponent(name))
        return *existente;
    TFormComponent &nuevo = Components.add();
    nuevo.ComponentName = name;
    nuevo.ComponentId = id;
    nuevo.Propiedad = prop;
    nuevo.Valor_SI = vSi;
    nuevo.Valor_NO = vNo;
    return nuevo;
}
