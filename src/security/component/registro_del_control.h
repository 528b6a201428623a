#pragma once

#include "registered_control.h"

#include <optional>

class QObject;

// The component row of a control that asks for a task: the window it belongs to, its name and
// the default property of its kind ("VISIBLE" for a check box and for a list asked with a
// caption, "ENABLED" otherwise). Nothing when the control belongs to no window.
std::optional<RegisteredControl> registro_del_control(QObject *control, const QString &texto);
