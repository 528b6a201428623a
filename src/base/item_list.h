#pragma once

#include "list_item.h"

#include <QList>

// The items of a combo box or list view as the domain layers fill them; the ui layer shows them.
class ItemList
{
public:
    QList<ListItem> items;
    int currentIndex = -1;  // the combo's selected item, -1 for none
    bool sorted = false;    // the control sorts its items by text

    void clear();
    // Appends the item; in a sorted list it goes to its place by text, as in a sorted control.
    ListItem &add(const QString &text, int data = 0);
    int count() const { return static_cast<int>(items.size()); }
    const ListItem &at(int i) const { return items.at(i); }
    ListItem &operator[](int i) { return items[i]; }
    // Text of the selected item, empty when none.
    QString currentText() const;
    // Indexes of the items ordered by text (ignoring case; equal texts keep their order).
    QList<int> orderByText() const;
    // Puts the items in that order; the selection stays on the same item.
    void sortByText();
};
