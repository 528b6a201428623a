#pragma once

#include "permission_session.h"

#include <QList>
#include <QString>

class TImpQuery;
struct RegisteredControl;

// Registers the running program's tasks, grants and components in the security tables. Every
// operation does nothing (agrego_tarea answers false) while the security database is not open.
// Grants are kept per program: a grant of the same task id in another program is never touched.
class PermissionRegistry
{
public:
    explicit PermissionRegistry(const PermissionSession &sesion);

    // Registers a task of program id_prg if it is new (reservado 1 for the program's own
    // tasks); with a control, also registers it for the task. True when it was new.
    bool agrego_tarea(int id_tarea, int id_prg, const QString &nombre_tarea, int id_tarea_padre,
                      bool de_sistema, const RegisteredControl *control = nullptr,
                      const QString &texto = {});
    // Sets a group's grant of a task of the program, adding the row when missing.
    void agrego_tarea_grupo(int id_tarea, int id_grupo, bool tarea_activa);
    // A grant row for every group of the program that has none for the task.
    void agrego_tarea_a_todos_los_grupos(int id_tarea, bool activa);
    // Creates or updates a component row of the program (its texto is left as it is).
    void agrego_componente(int id_componente, const QString &nombre, const QString &formulario,
                           const QString &propiedad, const QString &v_on, const QString &v_off);
    // Links a task and a component of a program if they are not linked.
    void agrego_aso_tarea_componente(int id_tarea, int id_componente, int id_sistema);
    // Deletes the component rows of that form and control name, in every program.
    void Elimino_componente(const QString &form, const QString &nombre);
    // Registers the control as a component of the task; texto tells apart rows of one control.
    void agrego_componente_tarea(int id_tarea, const RegisteredControl &control,
                                 const QString &texto);
    // First use of a task: its row, and a grant (or refusal) for every group of the program.
    void registro_tarea_nueva(int cod_func, int padre, const QString &nombre_func,
                              bool valor_por_defecto);
    // Whether the group has a grant row (on or off) of the task of the program.
    bool tiene_concesion(TImpQuery &q, int id_grupo, int id_tarea);

private:
    QList<int> grupos_del_programa(TImpQuery &q);
    int componente_registrado(TImpQuery &q, const QString &form, const QString &componente,
                              const QString &texto);

    PermissionSession sesion_;
};
