#include "columnas_lista.h"

#include <QHeaderView>
#include <QTreeWidget>

#include <algorithm>
#include <numeric>

namespace {

// The widest width a column may keep so that all of them fit in `disponible`: the widest
// columns give up their excess first, none goes below its title.
int tope_para(QList<int> anchos, int disponible)
{
    std::sort(anchos.begin(), anchos.end());
    int usado = 0;
    for (qsizetype i = 0; i < anchos.size(); ++i) {
        const int restantes = static_cast<int>(anchos.size() - i);
        if (usado + anchos.at(i) * restantes >= disponible)
            return (disponible - usado) / restantes;
        usado += anchos.at(i);
    }
    return anchos.isEmpty() ? disponible : anchos.last();
}

// The whole text of each cell of a narrowed column, shown on hovering it.
void muestro_recortados(QTreeWidget *lista, int columna)
{
    for (int i = 0; i < lista->topLevelItemCount(); ++i) {
        QTreeWidgetItem *fila = lista->topLevelItem(i);
        fila->setToolTip(columna, fila->text(columna));
    }
}

}  // namespace

void ajusto_columnas(QTreeWidget *lista, const QList<Columna> &columnas)
{
    QList<int> anchos;
    for (int i = 0; i < columnas.size(); ++i) {
        lista->resizeColumnToContents(i);
        anchos << std::max(lista->columnWidth(i), columnas.at(i).ancho);
    }
    const int disponible = lista->viewport()->width();
    const int total = std::accumulate(anchos.begin(), anchos.end(), 0);
    const int tope = lista->isVisible() && total > disponible ? tope_para(anchos, disponible)
                                                              : total;
    for (int i = 0; i < columnas.size(); ++i) {
        const int titulo = lista->header()->sectionSizeHint(i);
        lista->setColumnWidth(i, std::max(std::min(anchos.at(i), tope), titulo));
        if (anchos.at(i) > tope)
            muestro_recortados(lista, i);
    }
    // The last column takes what room is left.
    lista->header()->setStretchLastSection(false);
    lista->header()->setStretchLastSection(true);
}
