/*
 * Mirrors a QMenu as a column of tool buttons. The widget filters the menu's events and rebuilds
 * every button whenever an action is added or removed. Each button takes its action as its default
 * action. Two connections per button keep its visibility and its "btn" name in step with the
 * action.
 */
#include "botones_menu.h"

#include <QAction>
#include <QAbstractItemView>
#include <QEvent>
#include <QHBoxLayout>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

BotonesMenu::BotonesMenu(QMenu *menu, QWidget *parent) : QWidget(parent), menu_(menu)
{
    // As wide as the widest command, all buttons that wide.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    auto *columna = new QVBoxLayout(this);
    columna->setContentsMargins(0, 0, 0, 0);
    menu_->installEventFilter(this);
    rehago();
}

void BotonesMenu::pongo_junto_a(QAbstractItemView *lista, QMenu *menu)
{
    QWidget *ventana = lista->parentWidget();
    auto *junto = new QWidget(ventana);
    // The window's layout puts an empty holder where the list stood. The item it returns is
    // deleted, and the list moves into the holder's row next to the buttons.
    delete ventana->layout()->replaceWidget(lista, junto);
    auto *fila = new QHBoxLayout(junto);
    fila->setContentsMargins(0, 0, 0, 0);
    fila->addWidget(lista);
    fila->addWidget(new BotonesMenu(menu, junto));
}

bool BotonesMenu::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == menu_
        && (evento->type() == QEvent::ActionAdded || evento->type() == QEvent::ActionRemoved))
        rehago();
    return QWidget::eventFilter(objeto, evento);
}

void BotonesMenu::rehago()
{
    QLayout *columna = layout();
    // Every item is taken out and its widget deleted. The connections made with an old button as
    // context go away with it, and the trailing stretch has no widget.
    while (QLayoutItem *item = columna->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (QAction *accion : menu_->actions()) {
        // Separators get no button.
        if (accion->isSeparator())
            continue;
        auto *boton = new QToolButton(this);
        boton->setObjectName(QStringLiteral("btn") + accion->objectName());
        boton->setDefaultAction(accion);
        boton->setToolButtonStyle(Qt::ToolButtonTextOnly);
        boton->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
        // The visibility is copied now and again on each changed signal of the action.
        boton->setVisible(accion->isVisible());
        connect(accion, &QAction::changed, boton, [boton, accion] { boton->setVisible(accion->isVisible()); });
        connect(accion, &QObject::objectNameChanged, boton,
                [boton](const QString &nombre) { boton->setObjectName(QStringLiteral("btn") + nombre); });
        columna->addWidget(boton);
    }
    // The stretch at the end keeps the buttons packed at the top.
    static_cast<QVBoxLayout *>(columna)->addStretch();
}
