/*
 * Builds the component row for a control that asks for a task; the form name is the objectName of
 * the window holding the control's parent, and the defaults are "ENABLED", "1" and "0".
 */
#include "registro_del_control.h"

#include "ventana_de.h"

#include <QCheckBox>
#include <QTreeWidget>

std::optional<RegisteredControl> registro_del_control(QObject *control, const QString &texto)
{
    // Starting from the parent files a control that is itself a window under the window that holds
    // it; a null or parentless control gives nothing.
    QWidget *forma = control != nullptr ? ventana_de(control->parent()) : nullptr;
    if (forma == nullptr)
        return std::nullopt;
    RegisteredControl registro{forma->objectName(), control->objectName(),
                               QStringLiteral("ENABLED"), QStringLiteral("1"), QStringLiteral("0")};
    if (qobject_cast<QCheckBox *>(control) != nullptr) {
        registro.propiedad = QStringLiteral("VISIBLE");
    } else if (qobject_cast<QTreeWidget *>(control) != nullptr && !texto.isEmpty()) {
        registro.propiedad = QStringLiteral("VISIBLE");
        registro.valor_si = QStringLiteral("TRUE");
        registro.valor_no = QStringLiteral("FALSE");
    }
    return registro;
}
