/*
 * Finds the owner's main menu bar, hangs a "Seguridad" menu on it, and adds entries whose
 * triggered signal calls a stored handler with the owner as sender. Entries need the menu found by
 * the constructor.
 */
#include "seguridad_menu.h"

#include <QMenu>
#include <QMenuBar>

namespace {

// The last main menu bar among the owner's children.
QMenuBar *menu_principal(QObject *owner)
{
    // Only direct children count, so a menu bar inside a nested widget is not found; with several,
    // the last wins.
    const QList<QMenuBar *> menus = owner->findChildren<QMenuBar *>(Qt::FindDirectChildrenOnly);
    return menus.isEmpty() ? nullptr : menus.last();
}

}  // namespace

SeguridadMenu::SeguridadMenu(QObject *owner)
    : owner_(owner)
{
    if (QMenuBar *barra = menu_principal(owner)) {
        menu_ = barra->addMenu(QStringLiteral("Seguridad"));
        menu_->setObjectName(QStringLiteral("Seguridad"));
    }
}

void SeguridadMenu::agrego_entrada(const QString &nombre, const QString &titulo,
                                   const std::function<void(QObject *)> &manejador)
{
    QAction *entrada = menu_->addAction(titulo);
    entrada->setObjectName(nombre);
    QObject *sender = owner_;
    // The lambda holds a copy of the handler, so replacing the handler afterwards does not change
    // this entry.
    QObject::connect(entrada, &QAction::triggered, menu_,
                     [manejador, sender] {
                         if (manejador)
                             manejador(sender);
                     });
}
