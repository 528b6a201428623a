#pragma once

#include "controles_formulario.h"

#include <QList>

class QTreeWidget;

// Widens each column of the list to show its values whole (never narrower than its own width),
// as far as the shown list has room: beyond it the widest columns are narrowed, so that every
// column stays in sight, and their cells show the whole text on hovering.
void ajusto_columnas(QTreeWidget *lista, const QList<Columna> &columnas);
