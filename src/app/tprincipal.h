#pragma once

#include <QMainWindow>

class QLabel;
class QMenu;

// The program's main window: toolbar, main menu and status bar. The security component finds
// its menu items and toolbar buttons by object name. The main menu (MainMenu1) ends with
// "Listados"; the security component appends its own menu after it.
class Tprincipal : public QMainWindow
{
    Q_OBJECT

public:
    explicit Tprincipal(QWidget *parent = nullptr);

signals:
    // The window's first activation, before the status bar is written.
    void primeraActivacion();

protected:
    bool event(QEvent *event) override;

private:
    void FormCreate();
    void FormActivate();
    void creo_barra_herramientas();
    void creo_menu_principal();
    void creo_barra_estado();

    bool primera_activacion = false;
    QLabel *panel_version = nullptr;
};
