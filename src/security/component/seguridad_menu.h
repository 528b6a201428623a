#pragma once

#include <QString>

#include <functional>

class QMenu;
class QObject;

// The "Seguridad" menu that the security component appends to its owner's main menu.
class SeguridadMenu
{
public:
    // Appends "Seguridad" after the last top-level menu of the owner's main menu bar, when the
    // owner has one; exists() tells.
    explicit SeguridadMenu(QObject *owner);

    bool exists() const { return menu_ != nullptr; }
    QMenu *menu() const { return menu_; }
    // An entry that calls the handler with the owner as sender.
    void agrego_entrada(const QString &nombre, const QString &titulo,
                        const std::function<void(QObject *)> &manejador);

private:
    QObject *owner_;
    QMenu *menu_ = nullptr;
};
