#pragma once

#include "tprogram_form.h"

#include <QList>

// The registered forms of the program. Names ignore case; lookups take the last match.
class TProgramForms
{
public:
    TProgramForm &GetItem(int posicion) { return items_[posicion]; }
    const TProgramForm &GetItem(int posicion) const { return items_.at(posicion); }
    int Count() const { return static_cast<int>(items_.size()); }
    void clear() { items_.clear(); }

    TProgramForm *GetForm(const QString &FormName);
    const TProgramForm *GetForm(const QString &FormName) const;
    // The form with that name, appended when missing.
    TProgramForm &addForm(const QString &FormName);

private:
    int posicionDe(const QString &FormName) const;

    QList<TProgramForm> items_;
};
