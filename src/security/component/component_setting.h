#pragma once

#include <QMetaProperty>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <optional>

class TFormComponent;

// What one registered component does to one control of an open window: the property to set and
// the value it must hold, or the list items to dim. Resolved once per window; applying it only
// writes when the control holds another value.
class ComponentSetting
{
public:
    // Nothing when the control publishes no property of that name with an ordinal or text
    // kind, or when "TLISTITEM" names a control that is not a report-style list.
    static std::optional<ComponentSetting> para(QObject *control, const TFormComponent &componente,
                                                bool activo);

    void aplico() const;

private:
    enum class Tipo { Logico, Entero, Texto, ElementosLista };

    ComponentSetting(QObject *control, Tipo tipo, QVariant valor);
    static std::optional<ComponentSetting> paraElementos(QObject *control, const QString &texto,
                                                         bool activo);
    static std::optional<ComponentSetting> paraPropiedad(QObject *control,
                                                         const TFormComponent &componente,
                                                         bool activo);
    QVariant valorActual() const;
    void aplicoElementos() const;

    QPointer<QObject> control_;
    Tipo tipo_;
    QVariant valor_;  // the property's value; for list items, whether they are dimmed
    QMetaProperty propiedad_;
    QString textoElementos_;
    bool visibilidadDeWidget_ = false;
};
