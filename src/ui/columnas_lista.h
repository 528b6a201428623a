#pragma once

#include "controles_formulario.h"

#include <QList>

class QTreeWidget;

// Widens each column of the list but the last to show its values whole; a column is never
// narrower than its own width.
void ajusto_columnas(QTreeWidget *lista, const QList<Columna> &columnas);
