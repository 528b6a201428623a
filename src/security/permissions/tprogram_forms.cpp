/*
 * Finds the program's forms by name through ultima_posicion and appends one only when the lookup
 * fails, so addForm returns the same form for names that differ only in case.
 */
#include "tprogram_forms.h"

#include "ultima_posicion.h"

const TProgramForm *TProgramForms::GetForm(const QString &FormName) const
{
    const int posicion = ultima_posicion(items_, [&FormName](const TProgramForm &f) {
        return f.FormName.compare(FormName, Qt::CaseInsensitive) == 0;
    });
    return posicion >= 0 ? &items_.at(posicion) : nullptr;
}

TProgramForm &TProgramForms::addForm(const QString &FormName)
{
    if (TProgramForm *existente = GetForm(FormName))
        return *existente;
    TProgramForm &nuevo = items_.emplace_back();
    nuevo.FormName = FormName;
    return nuevo;
}
