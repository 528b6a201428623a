#pragma once

#include <QDialog>

class ListaSeguridad;
class QLabel;
class QLineEdit;
class TGrupo;
class Tusuario;

// The properties of the user loaded in the shared user object: full name, password, address
// and the groups it belongs to. "Aceptar" saves them at once.
class Tseg_prop_usuario : public QDialog
{
    Q_OBJECT

public:
    Tseg_prop_usuario(Tusuario &usuario_compartido, TGrupo &grupo_compartido,
                      QWidget *parent = nullptr);

    // Shows the loaded user; the password panel only for an administrator.
    void cargo_form(int usr_log, bool EsAdministrador);

    QLineEdit *nombre = nullptr;
    QLineEdit *pass1 = nullptr;
    QLineEdit *pass2 = nullptr;
    QLineEdit *mail = nullptr;
    ListaSeguridad *grupos_usr = nullptr;
    ListaSeguridad *grupos = nullptr;

private:
    QWidget *creo_general();
    QWidget *creo_miembro_de();
    void aceptarClick();
    void salvo_usuario();

    Tusuario &usuario_;
    TGrupo &grupo_;
    QLabel *login_ = nullptr;
    QWidget *panel_clave_ = nullptr;
    bool cambia_clave_ = false;
};
