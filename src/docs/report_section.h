#pragma once

#include "item_list.h"
#include "report_column.h"

#include <QList>
#include <QString>

// One list of a report and how it is shown: kind 1 is the full table with every column, kind 2
// the item's text and its first sub-item, kind 3 the item's text and its first two sub-items.
struct ReportSection
{
    enum Kind { FullTable = 1, TwoColumns = 2, ThreeColumns = 3 };

    ItemList list;
    QList<ReportColumn> columns;
    int kind = FullTable;
    QString title;
};
