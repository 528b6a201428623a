#pragma once

#include <QDialog>

class QTreeWidget;

// "Log": the state-change log of the quotation being edited, as the shared log holds it.
class TLog : public QDialog
{
    Q_OBJECT

public:
    explicit TLog(QWidget *parent = nullptr);

    // One row per entry of the shared log: group, user, action, date and time, comment.
    void cargo_lista();

    QTreeWidget *lista;
};
