#pragma once

#include "panel_inicio.h"

#include <QMainWindow>

#include <memory>

class ComandosPrincipal;
class QLabel;
class QMenu;
class TGrupo;
class TSecurity;
class TSecurityUser;
class Tusuario;

// The program's main window: toolbar, main menu, status bar and, in its central area, the home
// panel (what needs the user today and the search). The security component finds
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

    PanelInicio *panel_inicio() const { return panel_; }

signals:
    // The window's first activation, before the status bar is written.
    void primeraActivacion();

protected:
    bool event(QEvent *event) override;

private:
    void FormCreate();
    void FormActivate();
    void inicio_seguridad();
    void muestro_respuesta(bool gerente);
    bool es_gerente() const;
    // es_gerente, false when the groups cannot be read.
    bool soy_gerente() const;
    // Shows the home of the logged-in user, recording this log-in.
    void inicio_panel(bool gerente);
    // A command of the home on its chosen quotation, when the user may use it.
    void atiendo(PanelInicio::Accion accion, const ConsultaInicio::Fila &fila);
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
    PanelInicio *panel_ = nullptr;
};
