#pragma once

#include "tprogram_form.h"

#include <QList>

#include <utility>

// The registered forms of the program. Names ignore case; lookups take the last match.
class TProgramForms
{
public:
    TProgramForm &GetItem(int posicion) { return items_[posicion]; }
    const TProgramForm &GetItem(int posicion) const { return items_.at(posicion); }
    int Count() const { return static_cast<int>(items_.size()); }
    void clear() { items_.clear(); }

    TProgramForm *GetForm(const QString &FormName)
    {
        return const_cast<TProgramForm *>(std::as_const(*this).GetForm(FormName));
    }
    const TProgramForm *GetForm(const QString &FormName) const;
    // The form with that name, appended when missing.
    TProgramForm &addForm(const QString &FormName);

private:
    QList<TProgramForm> items_;
};
