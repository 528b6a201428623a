/*
 * Reads a quotation search into a tree widget page by page and orders it on the database side.
 * muestro takes the search, applies the current order and fills from row 0. Scrolling near the
 * bottom, or a range change, calls traigo_mas, which appends the next page from the count of rows
 * already held. A sortable header click flips or sets the order, rewrites the query's order and
 * refills from the top. filas_ mirrors the rows shown, and todas reads every row into a separate
 * list.
 */
#include "lista_paginada.h"

#include "columnas_lista.h"
#include "item_list_view.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTreeWidget>

namespace {

// Copies each column's header alignment onto rows from desde on, so only a newly appended page is
// touched.
void alineo_como_cabecera(QTreeWidget *lista, int desde)
{
    for (int fila = desde; fila < lista->topLevelItemCount(); ++fila) {
        for (int columna = 0; columna < lista->columnCount(); ++columna) {
            lista->topLevelItem(fila)->setTextAlignment(
                columna, Qt::Alignment(lista->headerItem()->textAlignment(columna)));
        }
    }
}

} // namespace

// Parented to the list, so it is destroyed along with the list.
ListaPaginada::ListaPaginada(QTreeWidget *lista, QList<Columna> columnas, Fila fila,
                             QList<QIcon> iconos, int filas_por_pagina)
    : QObject(lista), lista_(lista), columnas_(std::move(columnas)), fila_(std::move(fila)),
      iconos_(std::move(iconos)), filas_por_pagina_(filas_por_pagina)
{
    lista_->header()->setSectionsClickable(true);
    connect(lista_->header(), &QHeaderView::sectionClicked, this, &ListaPaginada::ordeno_por);
    connect(lista_->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &ListaPaginada::reviso_desplazamiento);
    // A range change, such as a page just appended or a resized window, can leave the bar near its
    // end without the user moving it.
    connect(lista_->verticalScrollBar(), &QScrollBar::rangeChanged, this,
            &ListaPaginada::reviso_desplazamiento);
}

void ListaPaginada::muestro(std::unique_ptr<ConsultaCotis> consulta, const QStringList &orden_propio)
{
    // consulta must not be null; it is dereferenced right away.
    consulta_ = std::move(consulta);
    orden_propio_ = orden_propio;
    consulta_->ordeno(orden_actual());
    lleno_desde(0);
}

void ListaPaginada::vacio()
{
    consulta_.reset();
    // Cleared so that a later scroll never reads pages with no search.
    hay_mas_ = false;
    filas_.clear();
    lista_->clear();
}

QStringList ListaPaginada::orden_de(int columna)
{
    const QString titulo = columnas_.value(columna).titulo;
    auto texto = [](const char *campo) {
        // NULL values become empty text, so they sort together with empty strings and do not take
        // a place of their own.
        return QStringLiteral("coalesce(%1, '')").arg(QLatin1String(campo));
    };
    if (titulo == QLatin1String("Cliente"))
        return {texto("cliente")};
    if (titulo == QLatin1String("Nombre"))
        return {texto("nombre")};
    if (titulo == QLatin1String("Padre"))
        return {texto("nombre_padre")};
    // The state of a validity follows from its last day, then its first.
    if (titulo == QLatin1String("Vigencia"))
        return {texto("vigencia_hasta"), texto("vigencia_desde")};
    if (titulo == QLatin1String("Desde"))
        return {texto("vigencia_desde")};
    if (titulo == QLatin1String("Hasta"))
        return {texto("vigencia_hasta")};
    // A prefix test, so it matches both "Tipo Op." and "Tipo Operación".
    if (titulo.startsWith(QLatin1String("Tipo Op")))
        return {nombres_.orden_tipo()};
    if (titulo == QLatin1String("Operativa") || titulo == QLatin1String("Operación"))
        return {nombres_.orden_operacion()};
    if (titulo == QLatin1String("Sub Operativa") || titulo == QLatin1String("SubOperación"))
        return {nombres_.orden_sub_operacion()};
    if (titulo == QLatin1String("Receptoria"))
        return {nombres_.orden_aduana()};
    if (titulo == QLatin1String("Transporte"))
        return {nombres_.orden_transporte()};
    return {};
}

QStringList ListaPaginada::orden_actual()
{
    if (columna_orden_ < 0)
        return orden_propio_;
    QStringList orden;
    for (const QString &expresion : orden_de(columna_orden_))
        orden << expresion + (descendente_ ? QStringLiteral(" desc") : QStringLiteral(" asc"));
    return orden;
}

void ListaPaginada::ordeno_por(int columna)
{
    // Clicks on columns with no order expression change neither the order nor the header
    // indicator.
    if (orden_de(columna).isEmpty())
        return;
    // Clicking the same column again flips the direction; a new column always starts ascending.
    // For example, Cliente, then Cliente again, then Nombre gives ascending, descending,
    // ascending.
    descendente_ = columna == columna_orden_ && !descendente_;
    columna_orden_ = columna;
    lista_->header()->setSortIndicatorShown(true);
    lista_->header()->setSortIndicator(columna, descendente_ ? Qt::DescendingOrder
                                                              : Qt::AscendingOrder);
    // With no search, the order is only remembered for the next muestro.
    if (consulta_) {
        consulta_->ordeno(orden_actual());
        lleno_desde(0);
    }
}

void ListaPaginada::traigo_mas()
{
    // The next page starts at the number of rows already read.
    if (hay_mas_)
        lleno_desde(filas_.count());
}

void ListaPaginada::lleno_desde(int desde)
{
    // Emptying and filling the list moves its scroll bar, which must not read pages meanwhile.
    const QSignalBlocker quieta(lista_->verticalScrollBar());
    if (desde == 0) {
        filas_.clear();
        lista_->clear();
    }
    const int leidas =
        consulta_->leo(desde, filas_por_pagina_, [this](const TImpQuery &q) { fila_(q, filas_); });
    // A short page marks the end. With 100 rows per page, reading 100 leaves more to fetch, while
    // reading 37 does not. More is also fetched only when the query's pagina() is true.
    hay_mas_ = consulta_->pagina() && leidas == filas_por_pagina_;
    ItemListView::append(lista_, filas_, desde, false, iconos_);
    alineo_como_cabecera(lista_, desde);
    ajusto_columnas(lista_, columnas_);
    // A new search or order starts at its first row, not where the scroll bar was.
    if (desde == 0)
        lista_->scrollToTop();
}

void ListaPaginada::reviso_desplazamiento()
{
    const QScrollBar *barra = lista_->verticalScrollBar();
    // Within a screen of the last row read.
    if (hay_mas_ && barra->value() >= barra->maximum() - barra->pageStep())
        traigo_mas();
}

ItemList ListaPaginada::todas() const
{
    // Kept apart from filas_, so the list shown is not changed; with no search the result is
    // empty.
    ItemList todas;
    if (consulta_)
        consulta_->leo_todas([this, &todas](const TImpQuery &q) { fila_(q, todas); });
    return todas;
}
