#pragma once

#include <QString>

// A control that asked for a task, as a component row records it: its form's name, its own
// name and the default property and values for its kind.
struct RegisteredControl
{
    QString form;
    QString componente;
    QString propiedad;
    QString valor_si;
    QString valor_no;
};
