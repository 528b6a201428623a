/*
 * Runs the general-quotation selection dialog on top of TSelCotiBase. The "any" entry is " - Todas
 * - " and is selected whenever a filter list is filled. Searches go through
 * Cotizacion->cargo_lista, and the list is searched again each time the window becomes active.
 */
#include "tsel_coti.h"

#include "catalogos_globales.h"
#include "cotizaciones_globales.h"
#include "item_list.h"
#include "item_list_view.h"
#include "tcotizacion.h"
#include "ttipo_oper.h"

#include <QComboBox>
#include <QEvent>
#include <QPushButton>
#include <QTreeWidget>

namespace {

const QString kTodas = QStringLiteral(" - Todas - ");

} // namespace

TSelCoti::TSelCoti(QWidget *parent)
    : TSelCotiBase(parent, "btnBuscar",
                   {{QStringLiteral("Nombre"), 190},
                    {QStringLiteral("Vigencia"), 110},
                    {QStringLiteral("Tipo Op."), 100},
                    {QStringLiteral("Operativa"), 190},
                    {QStringLiteral("Sub Operativa"), 190},
                    {QStringLiteral("Receptoria"), 190}},
                   kTodas, true)
{
    setObjectName(QStringLiteral("SelCoti"));
    setWindowTitle(QStringLiteral("Selección de Cotización"));
    connect(buscar, &QPushButton::clicked, this, &TSelCoti::btnBuscarClick);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    resize(1030, 480);
    FormCreate();
}

void TSelCoti::FormCreate()
{
    ItemList tipos;
    TipoOper->cargo_combo(tipos);
    // The first type is selected before the cascade. tipo_operChange fills the operations for that
    // type, and only then can operativaChange read the chosen operation to fill the
    // sub-operations.
    tipos.currentIndex = 0;
    ItemListView::fill(tipo_oper, tipos);
    tipo_operChange();
    operativaChange();
    cargo_receptorias();
    estado_selec = -1;
}

void TSelCoti::FormActivate()
{
    btnBuscarClick();
}

void TSelCoti::btnBuscarClick()
{
    // muestro_busqueda sets estado_selec to -1 before calling this loader, so the loader always
    // passes -1.
    muestro_busqueda([this](ItemList &cotizaciones, const Filtro &filtro) {
        Cotizacion->cargo_lista(cotizaciones, filtro.tipo, filtro.oper, filtro.suboper, filtro.rec,
                                estado_selec);
    });
}

bool TSelCoti::event(QEvent *event)
{
    // The base class handles the event first, and its result is what is returned.
    const bool atendido = TSelCotiBase::event(event);
    if (event->type() == QEvent::WindowActivate)
        FormActivate();
    return atendido;
}
