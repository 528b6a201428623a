#pragma once

#include "item_list.h"

#include <QIcon>
#include <QList>

class QComboBox;
class QTreeWidget;

// Shows an item list in a combo box or in a tree widget used as a report-style list, and reads
// the user's choices back. Each row remembers the index of its item, so the choices reach the
// right items whatever order the control shows them in.
class ItemListView
{
public:
    // Texts with their data under Qt::UserRole and the current item; ordered by text when the
    // list is sorted.
    static void fill(QComboBox *combo, const ItemList &list);
    // The combo's items as a list, in the order it shows them, with its current item.
    static ItemList itemsOf(const QComboBox *combo);
    // The combo's current item into list.currentIndex.
    static void readChoice(const QComboBox *combo, ItemList &list);

    // One row per item: text in column 0 and sub-items in the next columns, data under
    // Qt::UserRole, selection, a tick box when checkable, the icon of the item's image index.
    // A tree with sorting enabled sorts the rows itself.
    static void fill(QTreeWidget *tree, const ItemList &list, bool checkable = false,
                     const QList<QIcon> &icons = {});
    // The rows of the items from position `from` on, added below the tree's rows as fill adds
    // them (a list read a page at a time).
    static void append(QTreeWidget *tree, const ItemList &list, int from,
                       bool checkable = false, const QList<QIcon> &icons = {});
    // The rows' ticks (when they have tick boxes) and selection into the items.
    static void readChoices(const QTreeWidget *tree, ItemList &list);
};
