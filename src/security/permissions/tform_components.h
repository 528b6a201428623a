#pragma once

#include "tform_component.h"

#include <QList>

#include <utility>

// The registered components of one form. Lookups take the last match; names ignore case.
class TFormComponents
{
public:
    // Appends a component with empty texto and no tasks.
    TFormComponent &add();
    TFormComponent &GetItem(int posicion) { return items_[posicion]; }
    const TFormComponent &GetItem(int posicion) const { return items_.at(posicion); }
    int Count() const { return static_cast<int>(items_.size()); }

    TFormComponent *GetComponent(const QString &ComponentName)
    {
        return const_cast<TFormComponent *>(std::as_const(*this).GetComponent(ComponentName));
    }
    const TFormComponent *GetComponent(const QString &ComponentName) const;
    // The component with that id, appended with only its id when missing.
    TFormComponent &addComponentId(int ComponentId);

private:
    QList<TFormComponent> items_;
};
