#pragma once

class QObject;
class QWidget;

// The window (form) an object belongs to: the object itself or its nearest ancestor that is a
// window, passing over pop-up menus, which belong to the window that opened them. Nil when none.
QWidget *ventana_de(QObject *objeto);
