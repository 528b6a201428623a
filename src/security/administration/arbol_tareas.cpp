/*
 * A tree widget that reports presses on a node's image and check-mark area, found by asking the
 * style where the node's text would start.
 */
#include "arbol_tareas.h"

#include <QMouseEvent>

ArbolTareas::ArbolTareas(QWidget *parent)
    : QTreeWidget(parent)
{
    setHeaderHidden(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
}

void ArbolTareas::mousePressEvent(QMouseEvent *event)
{
    // The base handler runs first, so the pressed node is already current when currentItem() is
    // emitted.
    QTreeWidget::mousePressEvent(event);
    QTreeWidgetItem *nodo = itemAt(event->position().toPoint());
    if (nodo != nullptr && sobre_imagen(nodo, event->position().toPoint()))
        emit imagenPulsada(currentItem());
}

bool ArbolTareas::sobre_imagen(QTreeWidgetItem *nodo, QPoint punto) const
{
    QStyleOptionViewItem opcion;
    initViewItemOption(&opcion);
    const QModelIndex indice = indexFromItem(nodo);
    opcion.rect = visualRect(indice);
    // These features are forced on so the text rectangle is placed after the check indicator and
    // the icon, as in the painted row.
    opcion.features |= QStyleOptionViewItem::HasCheckIndicator |
                       QStyleOptionViewItem::HasDecoration | QStyleOptionViewItem::HasDisplay;
    opcion.text = nodo->text(0);
    opcion.icon = nodo->icon(0);
    opcion.checkState = nodo->checkState(0);
    const QRect texto = style()->subElementRect(QStyle::SE_ItemViewItemText, &opcion, this);
    return punto.x() >= opcion.rect.left() && punto.x() < texto.left();
}
