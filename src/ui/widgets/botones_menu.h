#pragma once

#include <QWidget>

class QAbstractItemView;
class QMenu;

// A column of buttons beside a list, one per command of the list's right-click menu: each
// button runs its command and follows it (text, enabled, shown), so a command the permission
// rules disable or hide is disabled or hidden here too. Commands added to the menu later get
// their button then. Each button is named "btn" followed by its command's name, also when the
// command is named after it was added.
class BotonesMenu : public QWidget
{
    Q_OBJECT

public:
    explicit BotonesMenu(QMenu *menu, QWidget *parent = nullptr);

    // Puts the buttons of the list's menu at the right of the list, where the list stands in
    // its window's layout.
    static void pongo_junto_a(QAbstractItemView *lista, QMenu *menu);

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void rehago();

    QMenu *menu_;
};
