#pragma once

#include <QString>

#include <optional>

class QObject;

// A control that asked for a task, as a component row records it: its form's name, its own
// name and the default property and values for its kind.
struct RegisteredControl
{
    QString form;
    QString componente;
    QString propiedad;
    QString valor_si;
    QString valor_no;

    // Nothing when the control belongs to no form.
    static std::optional<RegisteredControl> de(QObject *control, const QString &texto);
};
