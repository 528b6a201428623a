#pragma once

#include <QString>
#include <QStringList>

// One entry of a combo box or report-style list, independent of any widget.
struct ListItem
{
    QString text;
    int data = 0;
    QStringList subItems;
    int imageIndex = -1;
    bool checked = false;
    bool selected = false;
};
