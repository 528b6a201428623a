/*
 * Turns one registered component into a concrete action on a Qt control and performs it. para
 * chooses list-item dimming for "TLISTITEM" components; otherwise it finds a writable Qt property
 * whose name matches the component's property, case ignored and with "Caption" mapped to Qt's
 * names for text. The yes or no value is then converted to Boolean, integer or text according to
 * the property's type. Later, aplico reads the control's current value and writes only when it
 * differs; the QPointer turns this into a no-op once the control is gone.
 */
#include "component_setting.h"

#include "tform_component.h"

#include <QMetaObject>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace {

// Property names of the program family that Qt spells differently.
QStringList nombres_qt(const QString &propiedad)
{
    // Tried in this order, so the first name the control has wins: a QLabel takes "text" and a
    // QGroupBox "title".
    if (propiedad.compare(QLatin1String("Caption"), Qt::CaseInsensitive) == 0)
        return {QStringLiteral("text"), QStringLiteral("title"), QStringLiteral("windowTitle")};
    return {propiedad};
}

QMetaProperty busco_propiedad(const QMetaObject *meta, const QString &propiedad)
{
    // Candidate names drive the outer loop, so priority follows nombres_qt rather than the order
    // in which properties are declared; no match returns an invalid property.
    for (const QString &nombre : nombres_qt(propiedad)) {
        for (int i = 0; i < meta->propertyCount(); ++i) {
            const QMetaProperty candidata = meta->property(i);
            if (nombre.compare(QLatin1String(candidata.name()), Qt::CaseInsensitive) == 0)
                return candidata;
        }
    }
    return {};
}

// Integer types and enums all take the component's numeric value.
bool es_ordinal(const QMetaProperty &propiedad)
{
    switch (propiedad.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Char:
    case QMetaType::UChar:
        return true;
    default:
        return propiedad.isEnumType();
    }
}

// A Boolean value: "TRUE" / "FALSE" as written, otherwise the integer reading (0 = false).
bool valor_logico(const QString &texto)
{
    const QString limpio = texto.trimmed();
    if (limpio.compare(QLatin1String("TRUE"), Qt::CaseInsensitive) == 0)
        return true;
    if (limpio.compare(QLatin1String("FALSE"), Qt::CaseInsensitive) == 0)
        return false;
    // For example, " true " trims to TRUE, "2" reads as true, and "abc" fails to convert, giving 0
    // and so false.
    return limpio.toInt() != 0;
}

} // namespace

ComponentSetting::ComponentSetting(QObject *control, Tipo tipo, QVariant valor)
    : control_(control), tipo_(tipo), valor_(std::move(valor))
{
}

std::optional<ComponentSetting> ComponentSetting::para(QObject *control,
                                                       const TFormComponent &componente,
                                                       bool activo)
{
    // For "TLISTITEM", Valor_SI holds the text of the list items to dim rather than a property
    // value.
    if (componente.Propiedad.compare(QLatin1String("TLISTITEM"), Qt::CaseInsensitive) == 0)
        return paraElementos(control, componente.Valor_SI, activo);
    return paraPropiedad(control, componente, activo);
}

std::optional<ComponentSetting> ComponentSetting::paraElementos(QObject *control,
                                                                const QString &texto, bool activo)
{
    if (qobject_cast<QTreeWidget *>(control) == nullptr)
        return std::nullopt;
    // The stored value says whether to dim, so an inactive component dims the matching items.
    ComponentSetting ajuste(control, Tipo::ElementosLista, !activo);
    ajuste.textoElementos_ = texto;
    return ajuste;
}

std::optional<ComponentSetting> ComponentSetting::paraPropiedad(QObject *control,
                                                                const TFormComponent &componente,
                                                                bool activo)
{
    const QMetaProperty propiedad = busco_propiedad(control->metaObject(), componente.Propiedad);
    // Unknown or read-only properties produce no setting, so aplico never attempts a write.
    if (!propiedad.isValid() || !propiedad.isWritable())
        return std::nullopt;
    std::optional<ComponentSetting> ajuste;
    // Bool is tested before the ordinal kinds; activo makes valor_str and valor_num pick the yes
    // or the no value.
    if (propiedad.typeId() == QMetaType::Bool)
        ajuste = ComponentSetting(control, Tipo::Logico, valor_logico(componente.valor_str(activo)));
    else if (es_ordinal(propiedad))
        ajuste = ComponentSetting(control, Tipo::Entero, componente.valor_num(activo));
    else if (propiedad.typeId() == QMetaType::QString)
        ajuste = ComponentSetting(control, Tipo::Texto, componente.valor_str(activo));
    else
        return std::nullopt;
    ajuste->propiedad_ = propiedad;
    // Flags the widget "visible" case, which valorActual reads through isHidden instead of the
    // property.
    ajuste->visibilidadDeWidget_ =
        control->isWidgetType() && qstrcmp(propiedad.name(), "visible") == 0;
    return ajuste;
}

QVariant ComponentSetting::valorActual() const
{
    // A widget inside a hidden page reads as invisible although nothing hides it.
    if (visibilidadDeWidget_)
        return !static_cast<QWidget *>(control_.data())->isHidden();
    // The value read is converted to the setting's kind, so the comparison in aplico matches like
    // with like, for example an enum read against an int.
    const QVariant actual = propiedad_.read(control_);
    switch (tipo_) {
    case Tipo::Logico:
        return actual.toBool();
    case Tipo::Entero:
        return actual.toInt();
    default:
        return actual.toString();
    }
}

void ComponentSetting::aplico() const
{
    if (control_.isNull())
        return;
    if (tipo_ == Tipo::ElementosLista) {
        aplicoElementos();
        return;
    }
    // Writing only on a difference keeps repeated applications from writing values that are
    // already in place.
    if (valorActual() != valor_)
        propiedad_.write(control_, valor_);
}

void ComponentSetting::aplicoElementos() const
{
    const bool atenuado = valor_.toBool();
    // Walks the items at every depth; an item is matched by its first-column text, case ignored,
    // and is changed only when its disabled state differs.
    for (QTreeWidgetItemIterator it(static_cast<QTreeWidget *>(control_.data())); *it; ++it) {
        QTreeWidgetItem *elemento = *it;
        if (elemento->isDisabled() != atenuado
            && elemento->text(0).compare(textoElementos_, Qt::CaseInsensitive) == 0)
            elemento->setDisabled(atenuado);
    }
}
