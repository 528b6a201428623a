/*
 * Copies an ItemList into combo boxes and tree widgets and reads the user's choices back. Every
 * row stores its item's list index under kItemIndexRole, so readChoice and readChoices find the
 * right item even after the control has reordered its rows. itemsOf instead builds a fresh list in
 * the combo's own order, without those indices.
 */
#include "item_list_view.h"

#include <QComboBox>
#include <QTreeWidget>

#include <numeric>

namespace {

// Where each row keeps the index of its item in the list it was filled from.
constexpr int kItemIndexRole = Qt::UserRole + 1;

QList<int> displayOrder(const ItemList &list)
{
    // An unsorted list keeps its own order: for three items this gives 0, 1, 2.
    if (list.sorted)
        return list.orderByText();
    QList<int> order(list.count());
    std::iota(order.begin(), order.end(), 0);
    return order;
}

QTreeWidgetItem *rowOf(const ListItem &item, int index, bool checkable, const QList<QIcon> &icons)
{
    auto *row = new QTreeWidgetItem(QStringList{item.text} + item.subItems);
    row->setData(0, Qt::UserRole, item.data);
    row->setData(0, kItemIndexRole, index);
    // Tree rows are user-checkable by default; only a checkable list gets tick boxes.
    row->setFlags(row->flags().setFlag(Qt::ItemIsUserCheckable, checkable));
    if (checkable)
        row->setCheckState(0, item.checked ? Qt::Checked : Qt::Unchecked);
    if (item.imageIndex >= 0 && item.imageIndex < icons.size())
        row->setIcon(0, icons.at(item.imageIndex));
    return row;
}

// The list item a row was filled from, or null when the row is not one of the list's.
ListItem *itemOfRow(const QTreeWidgetItem *row, ItemList &list)
{
    bool ok = false;
    const int index = row->data(0, kItemIndexRole).toInt(&ok);
    // Rows added by other code carry no index, so toInt fails and they give null; an index past
    // the list's end also gives null.
    return ok && index >= 0 && index < list.count() ? &list[index] : nullptr;
}

} // namespace

void ItemListView::fill(QComboBox *combo, const ItemList &list)
{
    combo->clear();
    for (int index : displayOrder(list)) {
        combo->addItem(list.at(index).text, list.at(index).data);
        combo->setItemData(combo->count() - 1, index, kItemIndexRole);
        // The current item is matched by list index, not by combo row, since sorting may have
        // moved it.
        if (index == list.currentIndex)
            combo->setCurrentIndex(combo->count() - 1);
    }
    // An out-of-range currentIndex, such as -1, leaves the combo with nothing chosen instead of
    // the first item it picked when filled.
    if (list.currentIndex < 0 || list.currentIndex >= list.count())
        combo->setCurrentIndex(-1);
}

ItemList ItemListView::itemsOf(const QComboBox *combo)
{
    ItemList list;
    for (int i = 0; i < combo->count(); ++i)
        list.add(combo->itemText(i), combo->itemData(i, Qt::UserRole).toInt());
    list.currentIndex = combo->currentIndex();
    return list;
}

void ItemListView::readChoice(const QComboBox *combo, ItemList &list)
{
    bool ok = false;
    const int index = combo->currentData(kItemIndexRole).toInt(&ok);
    list.currentIndex = ok ? index : -1;
}

void ItemListView::fill(QTreeWidget *tree, const ItemList &list, bool checkable,
                        const QList<QIcon> &icons)
{
    tree->clear();
    append(tree, list, 0, checkable, icons);
}

void ItemListView::append(QTreeWidget *tree, const ItemList &list, int from, bool checkable,
                          const QList<QIcon> &icons)
{
    QList<QTreeWidgetItem *> rows;
    for (int index = from; index < list.count(); ++index)
        rows << rowOf(list.at(index), index, checkable, icons);
    // All rows are added in one call before any is selected, since a row can only be selected once
    // it is in the tree.
    tree->addTopLevelItems(rows);
    for (int index = from; index < list.count(); ++index)
        rows.at(index - from)->setSelected(list.at(index).selected);
}

void ItemListView::readChoices(const QTreeWidget *tree, ItemList &list)
{
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *row = tree->topLevelItem(i);
        ListItem *item = itemOfRow(row, list);
        if (item == nullptr)
            continue;
        // A row without a tick box has no check-state data, so its item's checked flag is left as
        // it was.
        if (row->data(0, Qt::CheckStateRole).isValid())
            item->checked = row->checkState(0) == Qt::Checked;
        item->selected = row->isSelected();
    }
}
