#pragma once

#include <QDialog>

class QLineEdit;

// Turns the installation's user security on or off. "Activar" and "Desactivar" close the dialog
// with OK only for the installation's switch user and access code (installation settings
// "SecuritySwitchUser" and "SecuritySwitchCode"); otherwise "Usuario/Password invalidos" and
// the dialog stays open.
class Tfrm_activar_seguridad : public QDialog
{
    Q_OBJECT

public:
    explicit Tfrm_activar_seguridad(QWidget *parent = nullptr);

    bool activar = false;  // the requested state

    QLineEdit *usuario = nullptr;
    QLineEdit *password = nullptr;

private:
    void creo_controles();
    void pido_estado(bool estado);
    bool credenciales_validas() const;
};
