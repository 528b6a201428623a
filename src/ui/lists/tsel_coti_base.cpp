/*
 * Builds the dialog shared by both quotation selectors: four filter combos in a grid, a search
 * button, a list read a page at a time, and the two bottom buttons. Choosing an operation type
 * refills the operations, and choosing an operation refills the sub-operations. At search time
 * condiciones_filtros turns the current choices into SQL conditions, and muestro_busqueda joins
 * them with the dialog's own conditions into a ConsultaCotis for ListaPaginada, which calls back
 * the dialog's agrego_fila for each row. The choice ends through a double click on the list
 * viewport, caught by eventFilter, or through codigo_elegido read by the opener.
 */
#include "tsel_coti_base.h"

#include "catalogos_globales.h"
#include "consulta_cotis.h"
#include "globales.h"
#include "iconos_estado.h"
#include "item_list.h"
#include "item_list_view.h"
#include "lista_paginada.h"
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

#include <tuple>

TSelCotiBase::TSelCotiBase(QWidget *parent, const char *nombre_buscar,
                           const QList<Columna> &columnas, const QString &todas, bool elijo_todas)
    : QDialog(parent), todas_(todas), elijo_todas_(elijo_todas)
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
    // combos.size() is 4 and the filter rows are 1 to 4, so the button sits in column 2 of row 4,
    // beside the Receptoria combo.
    filtros->addWidget(buscar, static_cast<int>(combos.size()), 2);
    principal->addLayout(filtros);

    lista = creo_lista_reporte(this, "lista", columnas);
    lista->setIconSize(QSize(16, 16));
    // Mouse events of a tree go to its viewport, so the filter goes there to see double clicks.
    lista->viewport()->installEventFilter(this);
    // The lambda hands each row to the virtual agrego_fila, so the concrete dialog decides the
    // row's cells.
    paginada = new ListaPaginada(
        lista, columnas, [this](const TImpQuery &q, ItemList &filas) { agrego_fila(q, filas); },
        iconos_estado());
    principal->addWidget(lista, 1);
    principal->addLayout(creo_botones(this, BitBtn1, BitBtn2));

    // activated is emitted only on a user's choice, so the setCurrentIndex calls made while
    // filling the combos do not trigger this cascade.
    connect(tipo_oper, &QComboBox::activated, this, &TSelCotiBase::tipo_operChange);
    connect(operativa, &QComboBox::activated, this, &TSelCotiBase::operativaChange);
}

void TSelCotiBase::lleno_con_entrada(QComboBox *combo, ItemList &lista, const QString &texto,
                                     int dato, bool elegida)
{
    // The combo's selection is set explicitly below, so the list's own current index is cleared
    // first.
    lista.currentIndex = -1;
    lista.add(texto, dato);
    ItemListView::fill(combo, lista);
    // findText is used because in a sorted list the added entry's position is not known; with
    // elegida false the combo is left blank.
    combo->setCurrentIndex(elegida ? combo->findText(texto) : -1);
}

void TSelCotiBase::lleno_filtro(QComboBox *combo, ItemList &lista)
{
    // The "any" entry carries data 0, which condiciones_filtros treats as no filter for
    // receptoria.
    lleno_con_entrada(combo, lista, todas_, 0, elijo_todas_);
}

void TSelCotiBase::cargo_receptorias()
{
    ItemList aduanas;
    aduanas.sorted = true;
    // Only the customs offices valid on today's date are listed.
    Aduanas->cargo_combo(aduanas, TDateTime::today());
    lleno_filtro(receptoria, aduanas);
}

int TSelCotiBase::tipo_elegido() const
{
    return TipoOper->doy_codigo(tipo_oper->currentText());
}

void TSelCotiBase::tipo_operChange()
{
    ItemList operaciones;
    operaciones.sorted = true;
    // Only the operation list is refilled here; the sub-operation list keeps its entries until an
    // operation is chosen.
    TipoOper->cargo_combo_operaciones(tipo_elegido(), operaciones);
    lleno_filtro(operativa, operaciones);
}

void TSelCotiBase::operativaChange()
{
    ItemList sub_operaciones;
    sub_operaciones.sorted = true;
    TipoOper->cargo_combo_sub_operaciones(tipo_elegido(), operativa->currentText(), sub_operaciones);
    lleno_filtro(suboperativa, sub_operaciones);
}

QStringList TSelCotiBase::condiciones_filtros() const
{
    const int tipo = tipo_elegido();
    const QString oper_texto = operativa->currentText();
    // An empty text gives 0 and so no condition; any other text is looked up under the chosen
    // type.
    const int oper = oper_texto.isEmpty() ? 0 : TipoOper->doy_codigo_operacion(tipo, oper_texto);
    const QString suboper_texto = suboperativa->currentText();
    const int suboper =
        suboper_texto.isEmpty() ? 0 : TipoOper->doy_codigo_sub_operacion(tipo, oper, suboper_texto);
    // The office is read from the item's data, not its text; with no selection (index -1) it is 0
    // and does not filter.
    const int rec = receptoria->currentIndex() < 0 ? 0 : receptoria->currentData().toInt();
    // Each tuple holds the column, the code and whether it filters; the type filters unless its
    // code is -1, the others unless it is 0.
    const QList<std::tuple<const char *, int, bool>> filtros{{"tipo_oper", tipo, tipo != -1},
                                                             {"operativa", oper, oper != 0},
                                                             {"sub_operativa", suboper, suboper != 0},
                                                             {"receptoria", rec, rec != 0}};
    // "Where 1=1" lets every following condition start with "and" whichever ones are present.
    // Example: type 2 and office 5 give "Where 1=1", "and tipo_oper =2", "and receptoria =5".
    QStringList condiciones{QStringLiteral("Where 1=1")};
    for (const auto &[columna, codigo, filtra] : filtros) {
        if (filtra)
            condiciones << QStringLiteral("and %1 =%2").arg(QLatin1String(columna)).arg(codigo);
    }
    return condiciones;
}

void TSelCotiBase::muestro_busqueda(const QStringList &condiciones_propias,
                                    const QStringList &orden)
{
    estado_selec = -1;
    // The query is handed over as a unique_ptr, so ListaPaginada owns it from here on.
    paginada->muestro(
        std::make_unique<ConsultaCotis>(DbCoti, condiciones_filtros() + condiciones_propias), orden);
}

void TSelCotiBase::elijo_unica_fila()
{
    if (lista->topLevelItemCount() == 1)
        lista->setCurrentItem(lista->topLevelItem(0));
}

void TSelCotiBase::listaDblClick()
{
    elijo_unica_fila();
    // With several rows and none selected, fila_elegida is negative and the dialog stays open.
    if (fila_elegida(lista) >= 0)
        accept();
}

std::optional<int> TSelCotiBase::codigo_elegido() const
{
    const int fila = fila_elegida(lista);
    if (fila < 0)
        return std::nullopt;
    // The quotation code is read from the first column's Qt::UserRole data of the row.
    return lista->topLevelItem(fila)->data(0, Qt::UserRole).toInt();
}

bool TSelCotiBase::eventFilter(QObject *watched, QEvent *event)
{
    // A double click anywhere on the list, on a row or not, is the list's.
    if (watched == lista->viewport() && event->type() == QEvent::MouseButtonDblClick)
        listaDblClick();
    // The event is only watched, not consumed, so the viewport still handles it.
    return QDialog::eventFilter(watched, event);
}
