#pragma once

#include "timpquery.h"

#include <QDialog>

class DBConn;
class ListaSeguridad;
class QLineEdit;
class TGrupo;
class TPrograma;
class Tusuario;

// The properties of the group loaded in the shared group object: description, members,
// enabled programs and, per program, the group's task rights.
class Tseg_fgrupo : public QDialog
{
    Q_OBJECT

public:
    Tseg_fgrupo(TGrupo &grupo_compartido, Tusuario &usuario_compartido,
                TPrograma &programa_compartido, DBConn *db, QWidget *parent = nullptr);

    void cargo_form();
    // The task window for the selected enabled program; its OK writes the rights at once.
    void tareas_del_programa();

    QLineEdit *descripcion = nullptr;
    ListaSeguridad *usuarios_grupo = nullptr;
    ListaSeguridad *usuarios = nullptr;
    ListaSeguridad *programas_grupo = nullptr;
    ListaSeguridad *programas = nullptr;

private:
    QWidget *creo_general();
    QWidget *creo_miembros();
    QWidget *creo_sistemas();
    void habilito_programa(int id);
    void deshabilito_programa(int id);
    void aceptarClick();

    TGrupo &grupo_;
    Tusuario &usuario_;
    TPrograma &programa_;
    TImpQuery cons_;
    TImpQuery cons1_;
    QList<int> deshabilitados_;
};
