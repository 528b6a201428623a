#pragma once

#include <QDialog>

class ListaSeguridad;
class QLineEdit;
class TGrupo;
class Tusuario;

// Creates a group with its users; "Crear" closes with OK once the group is saved.
class Tseg_frmgrupo : public QDialog
{
    Q_OBJECT

public:
    Tseg_frmgrupo(TGrupo &grupo_compartido, Tusuario &usuario_compartido,
                  QWidget *parent = nullptr);

    QLineEdit *nombre = nullptr;
    QLineEdit *descripcion = nullptr;
    ListaSeguridad *usuarios_grupo = nullptr;
    ListaSeguridad *usuarios = nullptr;

protected:
    // Every user starts among the available ones.
    void showEvent(QShowEvent *event) override;

private:
    void crearClick();
    void salvo_grupo();

    TGrupo &grupo_;
    Tusuario &usuario_;
};
