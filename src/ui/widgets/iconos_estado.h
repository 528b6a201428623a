#pragma once

#include <QIcon>
#include <QList>

// One 16×16 icon per quotation state, indexed by the state's code: en armado, pendiente de
// respuesta, aceptada, rechazada.
QList<QIcon> iconos_estado();
