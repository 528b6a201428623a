/*
 * Shared filters and result list for the two quotation selection dialogs. The constructor places
 * the four filter combos in grid rows 1 to 4, puts Buscar beside the last one, and adds the report
 * list and the OK/Cancel buttons. Picking a type refills the operations, and picking an operation
 * refills the sub-operations, each list getting the dialog's "any" entry. filtro_elegido turns the
 * combos into codes, and muestro_busqueda hands these to the dialog's loader, fills the list with
 * state icons and sizes its columns. Double clicks reach listaDblClick through the event filter on
 * the list's viewport.
 */
#include "tsel_coti_base.h"

#include "catalogos_globales.h"
#include "columnas_lista.h"
#include "iconos_estado.h"
#include "item_list.h"
#include "item_list_view.h"
#include "taduanas.h"
#include "tdatetime.h"
#include "ttipo_oper.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

TSelCotiBase::TSelCotiBase(QWidget *parent, const char *nombre_buscar,
                           const QList<Columna> &columnas, const QString &todas, bool elijo_todas)
    : QDialog(parent), columnas_(columnas), todas_(todas), elijo_todas_(elijo_todas)
{
    auto *principal = new QVBoxLayout(this);
    filtros = new QGridLayout;
    tipo_oper = creo_lista_desplegable(this, "tipo_oper");
    operativa = creo_lista_desplegable(this, "operativa");
    suboperativa = creo_lista_desplegable(this, "suboperativa");
    receptoria = creo_lista_desplegable(this, "receptoria");
    const QList<std::pair<QString, QComboBox *>> combos{
        {QStringLiteral("Tipo Operativa:"), tipo_oper},
        {QStringLiteral("Operativa:"), operativa},
        {QStringLiteral("SubOperativa:"), suboperativa},
        {QStringLiteral("Receptoria:"), receptoria}};
    for (int i = 0; i < combos.size(); ++i) {
        filtros->addWidget(new QLabel(combos.at(i).first, this), i + 1, 0);
        filtros->addWidget(combos.at(i).second, i + 1, 1);
    }
    filtros->setColumnStretch(1, 1);
    buscar = new QPushButton(QStringLiteral("Buscar"), this);
    buscar->setObjectName(QLatin1String(nombre_buscar));
    // combos has four entries, so Buscar sits in row 4, column 2, level with Receptoria.
    filtros->addWidget(buscar, static_cast<int>(combos.size()), 2);
    principal->addLayout(filtros);

    lista = creo_lista_reporte(this, "lista", columnas);
    lista->setIconSize(QSize(16, 16));
    // Mouse events of a tree widget arrive at its viewport, so the filter is installed there.
    lista->viewport()->installEventFilter(this);
    principal->addWidget(lista, 1);
    principal->addLayout(creo_botones(this, BitBtn1, BitBtn2));

    // activated fires only on the user's choice, so filling a combo in code does not start the
    // cascade; the dialogs call the change handlers themselves.
    connect(tipo_oper, &QComboBox::activated, this, &TSelCotiBase::tipo_operChange);
    connect(operativa, &QComboBox::activated, this, &TSelCotiBase::operativaChange);
}

void TSelCotiBase::lleno_con_entrada(QComboBox *combo, ItemList &lista, const QString &texto,
                                     int dato, bool elegida)
{
    lista.currentIndex = -1;
    lista.add(texto, dato);
    ItemListView::fill(combo, lista);
    // For example, TSelCoti passes " - Todas - " with elegida true, which selects that entry.
    // TSelCotiCliente passes an empty text with false, which leaves the combo with no selection
    // and empty text.
    combo->setCurrentIndex(elegida ? combo->findText(texto) : -1);
}

void TSelCotiBase::lleno_filtro(QComboBox *combo, ItemList &lista)
{
    lleno_con_entrada(combo, lista, todas_, 0, elijo_todas_);
}

void TSelCotiBase::cargo_receptorias()
{
    ItemList aduanas;
    aduanas.sorted = true;
    Aduanas->cargo_combo(aduanas, TDateTime::today());
    lleno_filtro(receptoria, aduanas);
}

int TSelCotiBase::tipo_elegido() const
{
    // The type code is looked up from the shown text, not from the item data.
    return TipoOper->doy_codigo(tipo_oper->currentText());
}

void TSelCotiBase::tipo_operChange()
{
    ItemList operaciones;
    operaciones.sorted = true;
    TipoOper->cargo_combo_operaciones(tipo_elegido(), operaciones);
    lleno_filtro(operativa, operaciones);
}

void TSelCotiBase::operativaChange()
{
    ItemList sub_operaciones;
    sub_operaciones.sorted = true;
    // The sub-operations depend on both the chosen type and the operation's text.
    TipoOper->cargo_combo_sub_operaciones(tipo_elegido(), operativa->currentText(), sub_operaciones);
    lleno_filtro(suboperativa, sub_operaciones);
}

TSelCotiBase::Filtro TSelCotiBase::filtro_elegido() const
{
    Filtro filtro;
    filtro.tipo = tipo_elegido();
    const QString oper = operativa->currentText();
    // An empty operation text, meaning nothing selected, gives 0, which is any operation.
    filtro.oper = oper.isEmpty() ? 0 : TipoOper->doy_codigo_operacion(filtro.tipo, oper);
    const QString suboper = suboperativa->currentText();
    filtro.suboper =
        suboper.isEmpty() ? 0 : TipoOper->doy_codigo_sub_operacion(filtro.tipo, filtro.oper, suboper);
    filtro.rec = receptoria->currentIndex() < 0 ? 0 : receptoria->currentData().toInt();
    return filtro;
}

void TSelCotiBase::muestro_busqueda(const std::function<void(ItemList &, const Filtro &)> &cargo)
{
    const Filtro filtro = filtro_elegido();
    // The reset comes before cargo runs, so the loader sees -1.
    estado_selec = -1;
    ItemList cotizaciones;
    cargo(cotizaciones, filtro);
    ItemListView::fill(lista, cotizaciones, false, iconos_estado());
    // The columns are sized after the rows are in, so the widths follow the contents.
    ajusto_columnas(lista, columnas_);
}

void TSelCotiBase::elijo_unica_fila()
{
    if (lista->topLevelItemCount() == 1)
        lista->setCurrentItem(lista->topLevelItem(0));
}

void TSelCotiBase::listaDblClick()
{
    elijo_unica_fila();
    // With no chosen row the dialog stays open.
    if (fila_elegida(lista) >= 0)
        accept();
}

std::optional<int> TSelCotiBase::codigo_elegido() const
{
    const int fila = fila_elegida(lista);
    if (fila < 0)
        return std::nullopt;
    // The quotation's code is kept as the user data of column 0.
    return lista->topLevelItem(fila)->data(0, Qt::UserRole).toInt();
}

bool TSelCotiBase::eventFilter(QObject *watched, QEvent *event)
{
    // A double click anywhere on the list, on a row or not, is the list's.
    if (watched == lista->viewport() && event->type() == QEvent::MouseButtonDblClick)
        listaDblClick();
    // The event is passed on, so the double click keeps its usual handling.
    return QDialog::eventFilter(watched, event);
}
