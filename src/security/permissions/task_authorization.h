#pragma once

#include "permission_session.h"
#include "tdatetime.h"

#include <QString>

class ItemList;

// Checks of task rights straight from the tables, for any user, and the log of supervisors'
// authorisations. With the security database not open nothing is restricted or logged.
class TaskAuthorization
{
public:
    explicit TaskAuthorization(const PermissionSession &sesion);

    // Whether one of the user's groups has an active grant of that task id (in any program);
    // always true for user ids of 0 or below.
    bool UsuarioAutorizadoParaTarea(int UsuarioID, int TareaID);
    // The names of the users who may use the task, in the order the database gives them.
    void Cargo_combo_tarea(ItemList &combo, int tarea);
    // Logs that supervisor sup authorised user usr to do the task named nomTarea ("n-name":
    // the name after the first dash is logged) at fecha.
    void SupervisorAutoriza(const QString &nomTarea, int id_tarea, int usr, int sup,
                            TDateTime fecha);

private:
    QString nombre_usuario(int usr);

    PermissionSession sesion_;
};
