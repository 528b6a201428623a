#pragma once

#include <QObject>

#include <functional>

class ComponentApplier;
class QWidget;

// The application-wide message hook of the security component, installed on the application
// while it lives. While security is active it applies the registered components to the active
// window on every paint of that window or of a widget in it, and calls the inactivity restart
// on every mouse move and key press. Any other event costs a comparison.
class SecurityMessageHook : public QObject
{
public:
    explicit SecurityMessageHook(ComponentApplier &aplicador, QObject *parent = nullptr);
    ~SecurityMessageHook() override;

    void setSeguridadActiva(bool activa) { seguridadActiva_ = activa; }
    bool seguridadActiva() const { return seguridadActiva_; }
    // Called on mouse moves and key presses while security is active.
    void setReinicioInactividad(std::function<void()> reinicio);

    // Applies the components to the active window now (while security is active).
    void Repaint_Form();

    bool eventFilter(QObject *receptor, QEvent *evento) override;

private:
    void pintura(QObject *receptor);
    void aplico(QWidget *ventana);

    ComponentApplier &aplicador_;
    std::function<void()> reinicio_;
    bool seguridadActiva_ = false;
    bool aplicando_ = false;
};
