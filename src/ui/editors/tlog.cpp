/*
 * Shows the entries that the shared Autorizaciones object lists, one row each, in a five-column
 * report. The opener calls cargo_lista after construction to fill it.
 */
#include "tlog.h"

#include "controles_formulario.h"
#include "cotizaciones_globales.h"
#include "item_list_view.h"
#include "tautorizaciones.h"

#include <QHeaderView>
#include <QTreeWidget>
#include <QVBoxLayout>

TLog::TLog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Log"));
    setWindowTitle(QStringLiteral("Log"));
    lista = creo_lista_reporte(this, "lista",
                               {{QStringLiteral("Grupo"), 100},
                                {QStringLiteral("Usuario"), 100},
                                {QStringLiteral("Tipo"), 120},
                                {QStringLiteral("Fecha"), 120},
                                {QStringLiteral("Observaciones"), 350}});
    // Clicking a column title does not change the row order.
    lista->header()->setSectionsClickable(false);
    auto *disposicion = new QVBoxLayout(this);
    disposicion->addWidget(lista);
    resize(820, 300);
}

void TLog::cargo_lista()
{
    ItemList filas;
    Autorizaciones->cargo_lista(filas);
    ItemListView::fill(lista, filas);
}
