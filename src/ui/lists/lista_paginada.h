#pragma once

#include "consulta_cotis.h"
#include "controles_formulario.h"
#include "item_list.h"
#include "nombres_catalogos.h"

#include <QIcon>
#include <QList>
#include <QObject>
#include <QStringList>

#include <functional>
#include <memory>

class QTreeWidget;
class TImpQuery;

// Shows the quotations of a search in a report-style list a page at a time: the first page at
// once, the next ones as the user scrolls near the end. A click on a column's header orders the
// whole search in the database by that column, as its texts read (again: the other way round),
// and shows it from its first page. Rows keep each column's alignment and the icon of their
// image index. The catalogue names of the rows come from one reading of each catalogue.
class ListaPaginada : public QObject
{
    Q_OBJECT

public:
    // Adds the list row of the query's current row.
    using Fila = std::function<void(const TImpQuery &, ItemList &)>;

    static constexpr int kFilasPorPagina = 100;

    ListaPaginada(QTreeWidget *lista, QList<Columna> columnas, Fila fila, QList<QIcon> iconos = {},
                  int filas_por_pagina = kFilasPorPagina);

    NombresCatalogos &nombres() { return nombres_; }

    // Replaces the rows by the first page of the search, in the order of the column last
    // clicked, else in the search's own order.
    void muestro(std::unique_ptr<ConsultaCotis> consulta, const QStringList &orden_propio = {});
    // Empties the list and forgets the search.
    void vacio();
    // Orders the search by the column (a header click) and shows it again.
    void ordeno_por(int columna);

    bool hay_mas() const { return hay_mas_; }
    // Reads the next page below the rows shown.
    void traigo_mas();
    // The rows shown so far, in the list's order.
    const ItemList &filas() const { return filas_; }
    // Every row of the search in the list's order, whether shown yet or not.
    ItemList todas() const;

private:
    void lleno_desde(int desde);
    void reviso_desplazamiento();
    QStringList orden_actual();
    // The ascending order expressions of the column; empty when it does not sort.
    QStringList orden_de(int columna);

    QTreeWidget *lista_;
    QList<Columna> columnas_;
    Fila fila_;
    NombresCatalogos nombres_;
    QList<QIcon> iconos_;
    int filas_por_pagina_;
    std::unique_ptr<ConsultaCotis> consulta_;
    QStringList orden_propio_;
    int columna_orden_ = -1;
    bool descendente_ = false;
    bool hay_mas_ = false;
    ItemList filas_;
};
