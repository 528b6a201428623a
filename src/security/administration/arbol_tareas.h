#pragma once

#include <QTreeWidget>

// A read-only tree of tasks whose nodes show their state as an image and a check mark. A mouse
// press on a node's image or check mark (on the node but left of its text) reports the node.
class ArbolTareas : public QTreeWidget
{
    Q_OBJECT

public:
    explicit ArbolTareas(QWidget *parent = nullptr);

signals:
    void imagenPulsada(QTreeWidgetItem *nodo);

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    bool sobre_imagen(QTreeWidgetItem *nodo, QPoint punto) const;
};
