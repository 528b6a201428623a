/*
 * Pushes a form's registered component settings onto the live controls of a window and keeps the
 * result per window. aplico asks ajustesDe for the window's settings. ajustesDe keeps one
 * VentanaResuelta per window, removed when the window is destroyed, and rebuilds it through
 * resuelvo when invalido marked it stale, the model's revision moved or the window's objectName
 * changed. resuelvo finds the form by the window's name, indexes the window's named descendants
 * and pairs each component with its control.
 */
#include "component_applier.h"

#include "permission_model.h"
#include "ventana_de.h"

#include <QWidget>

namespace {

// A widget that ventana_de reports as its own window starts another window, such as a dialog
// parented to this one, and is not searched.
bool es_otra_ventana(QObject *objeto)
{
    return objeto->isWidgetType() && ventana_de(objeto) == objeto;
}

// The named objects of the window below padre, by lower-case name; where names repeat, the last
// one in the order each object, then the objects it holds. Other windows are not entered.
void indexo_controles(QObject *padre, QHash<QString, QObject *> &porNombre)
{
    for (QObject *hijo : padre->children()) {
        if (es_otra_ventana(hijo))
            continue;
        if (!hijo->objectName().isEmpty())
            porNombre.insert(hijo->objectName().toLower(), hijo);
        indexo_controles(hijo, porNombre);
    }
}

} // namespace

ComponentApplier::ComponentApplier(const PermissionModel &modelo, QObject *parent)
    : QObject(parent), modelo_(modelo)
{
}

void ComponentApplier::aplico(QWidget *ventana)
{
    // A copy: setting a property may reach this object again before the loop ends.
    const QList<ComponentSetting> ajustes = ajustesDe(ventana);
    for (const ComponentSetting &ajuste : ajustes)
        ajuste.aplico();
}

void ComponentApplier::invalido(QObject *objeto)
{
    // Windows never applied have no entry; their settings are resolved on first use anyway.
    const auto it = ventanas_.find(ventana_de(objeto));
    if (it != ventanas_.end())
        it->vigente = false;
}

const QList<ComponentSetting> &ComponentApplier::ajustesDe(QWidget *ventana)
{
    auto it = ventanas_.find(ventana);
    if (it == ventanas_.end()) {
        // The destroyed handler is connected once, on first insertion, and removes the entry so
        // the pointer key does not outlive its window.
        it = ventanas_.insert(ventana, {});
        connect(ventana, &QObject::destroyed, this,
                [this, ventana] { ventanas_.remove(ventana); });
    }
    VentanaResuelta &resuelta = *it;
    // A new entry starts with vigente false and revision -1, so it always resolves the first time;
    // a model loaded again raises its revision and forces a new resolve.
    if (!resuelta.vigente || resuelta.revision != modelo_.revision()
        || resuelta.nombre != ventana->objectName()) {
        resuelta.ajustes = resuelvo(ventana);
        resuelta.nombre = ventana->objectName();
        resuelta.revision = modelo_.revision();
        resuelta.vigente = true;
    }
    return resuelta.ajustes;
}

QList<ComponentSetting> ComponentApplier::resuelvo(QWidget *ventana) const
{
    QList<ComponentSetting> ajustes;
    const TProgramForm *forma = modelo_.Forms.GetForm(ventana->objectName());
    if (forma == nullptr)
        return ajustes;
    QHash<QString, QObject *> porNombre;
    indexo_controles(ventana, porNombre);
    for (int i = 0; i < forma->Components.Count(); ++i) {
        const TFormComponent &componente = forma->Components.GetItem(i);
        // Both sides are lower-cased, so a component named "BtnOk" matches a control named
        // "btnok"; components with no live control are skipped.
        QObject *control = porNombre.value(componente.ComponentName.toLower());
        if (control == nullptr)
            continue;
        // componente_activo decides whether the yes or the no value applies; a component the
        // control cannot take yields no setting.
        if (auto ajuste = ComponentSetting::para(control, componente,
                                                 modelo_.componente_activo(componente)))
            ajustes << *ajuste;
    }
    return ajustes;
}
