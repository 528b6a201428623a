#pragma once

#include "item_list.h"

#include <QList>
#include <QStringList>

// The texts and the data of a filled item list, in its order.
QStringList textsOf(const ItemList &list);
QList<int> dataOf(const ItemList &list);
