/*
 * Walks up from the object through its parents and returns the first widget that is a window and
 * not a pop-up.
 */
#include "ventana_de.h"

#include <QWidget>

QWidget *ventana_de(QObject *objeto)
{
    for (QObject *o = objeto; o != nullptr; o = o->parent()) {
        if (!o->isWidgetType())
            continue;
        auto *widget = static_cast<QWidget *>(o);
        if (widget->isWindow() && widget->windowType() != Qt::Popup)
            return widget;
    }
    return nullptr;
}
