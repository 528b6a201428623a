/*
 * A QTreeWidget of security records in which column 0 of each row holds the record's id and image
 * number under user roles. Rows enter through agrego, either one by one or from an ItemList via
 * lleno. They move between two paired lists either by a drop or by recibo_de, which deletes the
 * source row and then emits entregado on the source followed by recibido here.
 */
#include "lista_seguridad.h"

#include "item_list.h"

#include <QDropEvent>
#include <QHeaderView>

namespace {

constexpr int kRolId = Qt::UserRole;
constexpr int kRolImagen = Qt::UserRole + 1;

}  // namespace

ListaSeguridad::ListaSeguridad(const QString &nombre,
                               const QList<std::pair<QString, int>> &columnas, bool ordenada,
                               QWidget *parent)
    : QTreeWidget(parent)
{
    setObjectName(nombre);
    setRootIsDecorated(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setColumnCount(static_cast<int>(columnas.size()));
    QStringList titulos;
    for (const auto &[titulo, ancho] : columnas)
        titulos << titulo;
    setHeaderLabels(titulos);
    for (int i = 0; i < columnas.size(); ++i)
        setColumnWidth(i, columnas.at(i).second);
    // Sorting by column 0 also places rows that are added later in order of their text.
    if (ordenada) {
        setSortingEnabled(true);
        sortByColumn(0, Qt::AscendingOrder);
    }
}

void ListaSeguridad::emparejo_con(const QString &nombre_pareja)
{
    pareja_ = nombre_pareja;
    setDragEnabled(true);
    setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::DragDrop);
}

bool ListaSeguridad::acepta_origen(const QObject *origen) const
{
    // A list that was never paired has an empty partner name and refuses every source.
    return origen != nullptr && !pareja_.isEmpty() && origen->objectName() == pareja_;
}

bool ListaSeguridad::recibo_de(ListaSeguridad &origen)
{
    QTreeWidgetItem *fila = origen.currentItem();
    // A current item that is not selected counts as no selection.
    if (fila == nullptr || !fila->isSelected())
        return false;
    const int id = id_de(fila);
    // Only column 0 travels: its text, id, image and icon. The texts of the other columns are not
    // copied.
    agrego(fila->text(0), id, imagen_de(fila), fila->icon(0));
    // Deleting the item removes it from the source list before the signals fire.
    delete fila;
    emit origen.entregado(id);
    emit recibido(id);
    return true;
}

QTreeWidgetItem *ListaSeguridad::agrego(const QString &texto, int id, int imagen,
                                        const QIcon &icono, const QStringList &subtextos)
{
    auto *fila = new QTreeWidgetItem(QStringList{texto} + subtextos);
    fila->setData(0, kRolId, id);
    fila->setData(0, kRolImagen, imagen);
    fila->setIcon(0, icono);
    addTopLevelItem(fila);
    return fila;
}

void ListaSeguridad::lleno(const ItemList &items, int imagen, const QIcon &icono)
{
    clear();
    for (const ListItem &item : items.items)
        agrego(item.text, item.data, imagen, icono, item.subItems);
}

bool ListaSeguridad::tiene_id(int id) const
{
    return ids().contains(id);
}

int ListaSeguridad::id_seleccionado() const
{
    const QTreeWidgetItem *fila = currentItem();
    return fila != nullptr && fila->isSelected() ? id_de(fila) : -1;
}

QList<int> ListaSeguridad::ids() const
{
    QList<int> resultado;
    for (int i = 0; i < topLevelItemCount(); ++i)
        resultado << id_de(topLevelItem(i));
    return resultado;
}

int ListaSeguridad::id_de(const QTreeWidgetItem *fila)
{
    // A row without an id gives 0.
    return fila->data(0, kRolId).toInt();
}

int ListaSeguridad::imagen_de(const QTreeWidgetItem *fila)
{
    return fila->data(0, kRolImagen).toInt();
}

void ListaSeguridad::dragEnterEvent(QDragEnterEvent *event)
{
    if (acepta_origen(event->source()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void ListaSeguridad::dragMoveEvent(QDragMoveEvent *event)
{
    if (acepta_origen(event->source()))
        event->acceptProposedAction();
    else
        event->ignore();
}

// The row is moved here; the drag reports a copy so that the source does not remove it again.
void ListaSeguridad::dropEvent(QDropEvent *event)
{
    // A source that is not a ListaSeguridad casts to null, which acepta_origen refuses.
    auto *origen = qobject_cast<ListaSeguridad *>(event->source());
    if (!acepta_origen(origen)) {
        event->ignore();
        return;
    }
    recibo_de(*origen);
    event->setDropAction(Qt::CopyAction);
    event->accept();
}
