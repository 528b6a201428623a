/*
 * Copies the text, and separately the data, of each item of an ItemList into a list, in item
 * order.
 */
#include "item_list_values.h"

QStringList textsOf(const ItemList &list)
{
    QStringList texts;
    for (const ListItem &item : list.items)
        texts << item.text;
    return texts;
}

QList<int> dataOf(const ItemList &list)
{
    QList<int> data;
    for (const ListItem &item : list.items)
        data << item.data;
    return data;
}
