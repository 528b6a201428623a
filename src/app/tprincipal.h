#pragma once

#include <QMainWindow>

#include <memory>

class ComandosPrincipal;
class QLabel;
class QMenu;
class TGrupo;
class TSecurity;
class TSecurityUser;
class Tusuario;

// The program's main window: toolbar, main menu and status bar. The security component finds
// its menu items and toolbar buttons by object name. The main menu (MainMenu1) ends with
// "Listados"; the security component appends its own menu after it.
class Tprincipal : public QMainWindow
{
    Q_OBJECT

public:
    explicit Tprincipal(QWidget *parent = nullptr);
    ~Tprincipal() override;

    // Made on the first activation: the security component (its User is the logged-in user)
    // and the group and user look-ups on the quotation connection.
    TSecurity *Seguridad = nullptr;
    std::unique_ptr<TGrupo> Grupo;
    std::unique_ptr<Tusuario> Usuario;

signals:
    // The window's first activation, before the status bar is written.
    void primeraActivacion();

protected:
    bool event(QEvent *event) override;

private:
    void FormCreate();
    void FormActivate();
    void inicio_seguridad();
    void muestro_respuesta();
    bool es_gerente() const;
    void creo_barra_herramientas();
    void creo_menu_principal();
    void creo_barra_estado();
    // Each menu item and toolbar button runs its command, when the user may use it.
    void conecto_comandos();
    const TSecurityUser &usuario() const;
    // Whether the user may use the command of the control, as this window's components say;
    // every command while no security component runs.
    bool puedo_usar(const QString &control, bool digo_rechazo) const;

    bool primera_activacion = false;
    QLabel *panel_version = nullptr;
    std::unique_ptr<TSecurityUser> sin_seguridad_;  // the user while no security component runs
    std::unique_ptr<ComandosPrincipal> comandos_;
};
