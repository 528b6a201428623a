#pragma once

#include "component_setting.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

class PermissionModel;
class QWidget;

// Applies the registered components of a window's form (the form whose name is the window's
// objectName, case ignored) to the window's controls: widgets and actions found by objectName,
// case ignored. The controls and values of a window are resolved once and kept until the window
// is destroyed, its controls change or the model is loaded again; applying never reaches the
// database.
class ComponentApplier : public QObject
{
public:
    explicit ComponentApplier(const PermissionModel &modelo, QObject *parent = nullptr);

    void aplico(QWidget *ventana);
    // The controls of the window that holds objeto may have changed.
    void invalido(QObject *objeto);

private:
    struct VentanaResuelta
    {
        QString nombre;
        int revision = -1;
        bool vigente = false;
        QList<ComponentSetting> ajustes;
    };

    const QList<ComponentSetting> &ajustesDe(QWidget *ventana);
    QList<ComponentSetting> resuelvo(QWidget *ventana) const;

    const PermissionModel &modelo_;
    QHash<const QWidget *, VentanaResuelta> ventanas_;
};
