/*
 * Dialog for choosing a general quotation, built on TSelCotiBase with a list of name, validity and
 * four catalogue columns. The constructor loads the operation type filter and cascades to the
 * dependent filters. Every window activation runs the search again, which adds a condition for
 * quotations with no client. agrego_fila turns each query row into a list row whose icon comes
 * from its state.
 */
#include "tsel_coti.h"

#include "catalogos_globales.h"
#include "globales.h"
#include "item_list.h"
#include "item_list_view.h"
#include "lista_paginada.h"
#include "timpquery.h"
#include "ttipo_oper.h"
#include "vigencia.h"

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
    // Runs after the connections, so the filter changes it triggers happen on a fully built
    // dialog.
    FormCreate();
}

void TSelCoti::FormCreate()
{
    ItemList tipos;
    TipoOper->cargo_combo(tipos);
    // The first type is selected, so the dependent combo boxes have a type to load from.
    tipos.currentIndex = 0;
    ItemListView::fill(tipo_oper, tipos);
    // Order matters: operativas depend on the type, and the next level depends on the operativa.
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
    const TImpQuery q(DbCoti);
    // Only quotations with an empty or NULL client, which are the general ones.
    muestro_busqueda({QStringLiteral("And (Cliente=") + q.StrQuoted(QString())
                      + QStringLiteral(" or Cliente is NULL)")},
                     {});
}

void TSelCoti::agrego_fila(const TImpQuery &q, ItemList &filas)
{
    ListItem &fila = filas.add(q.FieldByName(QStringLiteral("nombre")).AsString(),
                               q.FieldByName(QStringLiteral("codigo")).AsInteger());
    // Nombre is the item text and Vigencia the first cell; the catalogue names fill the four
    // columns after it.
    fila.subItems = QStringList{Vigencia::de_fila(q).estado(TDateTime::today())}
                    + paginada->nombres().de_fila(q);
    fila.imageIndex = q.FieldByName(QStringLiteral("estado")).AsInteger();
}

bool TSelCoti::event(QEvent *event)
{
    // The base class handles the event first. The search then runs on every activation, such as
    // returning from another window.
    const bool atendido = TSelCotiBase::event(event);
    if (event->type() == QEvent::WindowActivate)
        FormActivate();
    return atendido;
}
