/*
 * Sizes every list column except the last to its contents, never below that Columna's ancho.
 */
#include "columnas_lista.h"

#include <QTreeWidget>

#include <algorithm>

void ajusto_columnas(QTreeWidget *lista, const QList<Columna> &columnas)
{
    // With three entries only columns 0 and 1 are sized; an empty list sizes nothing.
    for (int i = 0; i + 1 < columnas.size(); ++i) {
        lista->resizeColumnToContents(i);
        lista->setColumnWidth(i, std::max(lista->columnWidth(i), columnas.at(i).ancho));
    }
}
