/*
 * Centres a window's outer frame, title bar included, on its screen's available area.
 */
#include "window_placement.h"

#include <QScreen>
#include <QWidget>

void centro_en_pantalla(QWidget *ventana)
{
    QRect marco = ventana->frameGeometry();
    marco.moveCenter(ventana->screen()->availableGeometry().center());
    ventana->move(marco.topLeft());
}
