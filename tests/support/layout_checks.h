#pragma once

#include <QStringList>

class QWidget;

// What a user would see cut or crowded in a shown window: a caption, button or box narrower or
// lower than its text needs, or two visible controls of one parent overlapping. Empty when the
// window reads well.
QStringList cut_or_crowded(const QWidget *window);
