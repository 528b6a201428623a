/*
 * Filters every event of the application and drives ComponentApplier from them. Paint events of
 * widgets in the active window apply that window's settings. Child added or removed events mark
 * the receiver's window stale. Mouse moves and key presses call the inactivity reset while
 * security is on. aplicando_ is raised while settings are applied, so paints caused by property
 * writes do not start another application.
 */
#include "security_message_hook.h"

#include "component_applier.h"

#include <QApplication>
#include <QEvent>
#include <QScopedValueRollback>
#include <QWidget>

SecurityMessageHook::SecurityMessageHook(ComponentApplier &aplicador, QObject *parent)
    : QObject(parent), aplicador_(aplicador)
{
    if (QCoreApplication *aplicacion = QCoreApplication::instance())
        aplicacion->installEventFilter(this);
}

SecurityMessageHook::~SecurityMessageHook()
{
    if (QCoreApplication *aplicacion = QCoreApplication::instance())
        aplicacion->removeEventFilter(this);
}

void SecurityMessageHook::setReinicioInactividad(std::function<void()> reinicio)
{
    reinicio_ = std::move(reinicio);
}

// Always returns false, so every event still reaches its receiver.
bool SecurityMessageHook::eventFilter(QObject *receptor, QEvent *evento)
{
    switch (evento->type()) {
    case QEvent::Paint:
        pintura(receptor);
        break;
    case QEvent::MouseMove:
    case QEvent::KeyPress:
        if (seguridadActiva_ && reinicio_)
            reinicio_();
        break;
    case QEvent::ChildAdded:
    case QEvent::ChildRemoved:
        aplicador_.invalido(receptor);
        break;
    default:
        break;
    }
    return false;
}

void SecurityMessageHook::pintura(QObject *receptor)
{
    // Paints arrive for every widget; only those in the active window trigger an application, and
    // paints that arrive while applying are skipped.
    if (!seguridadActiva_ || aplicando_ || !receptor->isWidgetType())
        return;
    QWidget *activa = QApplication::activeWindow();
    if (activa != nullptr && static_cast<QWidget *>(receptor)->window() == activa)
        aplico(activa);
}

void SecurityMessageHook::Repaint_Form()
{
    if (!seguridadActiva_)
        return;
    if (QWidget *activa = QApplication::activeWindow())
        aplico(activa);
}

void SecurityMessageHook::aplico(QWidget *ventana)
{
    // Restores the previous value of aplicando_ when the scope ends, however it is left.
    const QScopedValueRollback<bool> guarda(aplicando_, true);
    aplicador_.aplico(ventana);
}
