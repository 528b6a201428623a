#pragma once

#include "tform_components.h"

#include <QString>

// A registered form of the program: its name (a window's objectName) and its components.
class TProgramForm
{
public:
    QString FormName;
    TFormComponents Components;

    // The component with that name; appended with these values when missing.
    TFormComponent &addComponent(const QString &name, const QString &prop, const QString &vSi,
                                 const QString &vNo, int id);
};
