#pragma once

#include "permission_session.h"
#include "tprogram_forms.h"
#include "ttareas.h"

#include <QString>

class QObject;
class TImpQuery;

// The running program's tasks with the logged-in user's effective states, and its registered
// forms with their components. Filled after login; grows when a task asked for by a control is
// registered.
class PermissionModel
{
public:
    TProgramForms Forms;
    TTareas Tareas;

    // Reads the components and tasks of the program and gives each task the user's state.
    void cargo(const PermissionSession &sesion);

    // Whether the logged-in user may use the task; registers the task (and the control that
    // asked, when given) on its first use. Allowed while nobody is logged in or the security
    // database is not open.
    bool Funcionalidad_activada(const PermissionSession &sesion, int cod_func, int padre,
                                const QString &nombre_func, QObject *Sender, const QString &texto,
                                bool valor_por_defecto, bool MostrarMensaje);

    // On unless one of its tasks is a task of the program that is off for the user.
    bool componente_activo(const TFormComponent &componente) const;
    // Whether the user may use the control of the form as its components say: a control that
    // no component gates is allowed. Names ignore case.
    bool control_permitido(const QString &forma, const QString &control) const;
    // The family's refusal of a task the user may not use.
    static void muestro_rechazo();

    // Grows by one whenever the lists are loaded again.
    int revision() const { return revision_; }

private:
    void leo_componentes(TImpQuery &q, int sistema);
    void leo_tareas(TImpQuery &q, int sistema);
    void calculo_permisos(TImpQuery &q, const PermissionSession &sesion);
    // Answer for a task missing from the list or off: the default on its first use.
    bool consulto_tarea_no_activa(const PermissionSession &sesion, int cod_func, int padre,
                                  const QString &nombre_func, bool valor_por_defecto);

    int revision_ = 0;
};
