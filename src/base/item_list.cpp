/*
 * Keeps ListItems in a QList together with a selected index, which insertion and sorting keep on
 * the same item; text order ignores case throughout.
 */
#include "item_list.h"

#include <algorithm>
#include <numeric>

namespace {

bool textLess(const ListItem &a, const ListItem &b)
{
    return a.text.compare(b.text, Qt::CaseInsensitive) < 0;
}

} // namespace

void ItemList::clear()
{
    items.clear();
    currentIndex = -1;
}

ListItem &ItemList::add(const QString &text, int data)
{
    ListItem item;
    item.text = text;
    item.data = data;
    // upper_bound places a new item after any with equal text, so equal texts keep their insertion
    // order; an unsorted list appends.
    const auto position = sorted ? std::upper_bound(items.begin(), items.end(), item, textLess)
                                 : items.end();
    const auto index = static_cast<int>(position - items.begin());
    // Inserting at or before the selection shifts it so it stays on the same item; -1 stays -1
    // because index is never negative.
    if (currentIndex >= index)
        ++currentIndex;
    items.insert(index, item);
    return items[index];
}

QString ItemList::currentText() const
{
    if (currentIndex < 0 || currentIndex >= count())
        return QString();
    return items.at(currentIndex).text;
}

QList<int> ItemList::orderByText() const
{
    QList<int> order(items.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [this](int a, int b) { return textLess(items.at(a), items.at(b)); });
    return order;
}

void ItemList::sortByText()
{
    QList<ListItem> sortedItems;
    sortedItems.reserve(items.size());
    int newCurrent = -1;
    for (int oldIndex : orderByText()) {
        if (oldIndex == currentIndex)
            newCurrent = static_cast<int>(sortedItems.size());
        sortedItems.append(items.at(oldIndex));
    }
    items = sortedItems;
    currentIndex = newCurrent;
}
