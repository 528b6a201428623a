/*
 * Loads the program's security data from the security database and answers permission questions
 * from memory. cargo, which needs an open database, reads the components with their tasks, then
 * the tasks, then the user's effective task states, and raises revision_ so that cached window
 * settings are resolved again. Funcionalidad_activada answers a query for one task; for a task
 * that is missing or off, it asks the database, registers an unknown task with its default, ties
 * the asking control to it, reloads and repaints the active window. componente_activo and
 * control_permitido derive component and control permissions from the task states.
 */
#include "permission_model.h"

#include "mensajes.h"
#include "permission_registry.h"
#include "permission_sql.h"
#include "registro_del_control.h"
#include "timpquery.h"

#include <QApplication>
#include <QWidget>

void PermissionModel::cargo(const PermissionSession &sesion)
{
    // Without an open security database, the lists and the revision stay as they are.
    if (!sesion.baseAbierta())
        return;
    TImpQuery q(sesion.DbSec);
    leo_componentes(q, sesion.Sistema);
    leo_tareas(q, sesion.Sistema);
    calculo_permisos(q, sesion);
    // The revision is raised only after all three reads, so caches keyed on it resolve against
    // complete lists.
    ++revision_;
}

void PermissionModel::leo_componentes(TImpQuery &q, int sistema)
{
    // The query returns one row per link between a task and a component, so a component tied to
    // several tasks arrives in several rows, each adding one task to the component returned for
    // its id.
    q.setSQL({QStringLiteral("select tc.tarea,c.componente,c.id as id, c.form, c.propiedad, "
                             "c.valor_si, c.valor_no, c.texto from SEG_TAREA_COMP tc, "
                             "SEG_COMPONENTES c, seg_tareas t"),
              QStringLiteral("where tc.sistema=c.sistema"),
              QStringLiteral("and c.sistema=") + sql_numero(sistema),
              QStringLiteral("and t.id=tc.tarea"),
              QStringLiteral("and tc.componente=c.id")});
    q.setActive(true);
    for (; !q.Eof(); q.Next()) {
        TProgramForm &forma = Forms.addForm(q.FieldByName(QStringLiteral("form")).AsString());
        TFormComponent &componente =
            forma.Components.addComponentId(q.FieldByName(QStringLiteral("id")).AsInteger());
        componente.ComponentName = q.FieldByName(QStringLiteral("componente")).AsString();
        componente.Propiedad = q.FieldByName(QStringLiteral("propiedad")).AsString();
        componente.Valor_SI = q.FieldByName(QStringLiteral("valor_si")).AsString();
        componente.Valor_NO = q.FieldByName(QStringLiteral("valor_no")).AsString();
        componente.texto = q.FieldByName(QStringLiteral("texto")).AsString();
        componente.addTarea(q.FieldByName(QStringLiteral("tarea")).AsInteger(), 0, true);
    }
    q.Close();
}

void PermissionModel::leo_tareas(TImpQuery &q, int sistema)
{
    q.setSQL({QStringLiteral("select padre,id,nombre from SEG_TAREAS"),
              QStringLiteral("where sistema=") + sql_numero(sistema),
              QStringLiteral("order by padre,id")});
    q.setActive(true);
    for (; !q.Eof(); q.Next()) {
        // Rows come ordered by parent, then id; every task starts active, and calculo_permisos
        // narrows this for anyone who is not an administrator.
        TTarea &tarea = Tareas.add();
        tarea.Id = q.FieldByName(QStringLiteral("id")).AsInteger();
        tarea.Nombre = q.FieldByName(QStringLiteral("nombre")).AsString();
        tarea.Padre = q.FieldByName(QStringLiteral("padre")).AsInteger();
        tarea.activa = true;
    }
    q.Close();
}

void PermissionModel::calculo_permisos(TImpQuery &q, const PermissionSession &sesion)
{
    // Administrators get every task, whatever their groups.
    if (sesion.es_administrador) {
        for (int i = 0; i < Tareas.Count(); ++i)
            Tareas.GetItem(i).activa = true;
        return;
    }
    q.setSQL({QStringLiteral("select * from SEG_GRUPO_USER GU, SEG_GRUPO_TAREA GT"),
              QStringLiteral("where GU.id_usuario=") + sql_numero(sesion.IdUsuario),
              QStringLiteral("and GT.id_grupo=GU.id_grupo"),
              QStringLiteral("and GT.activa=1"),
              QStringLiteral("and GT.id_sistema=") + sql_numero(sesion.Sistema)});
    q.setActive(true);
    for (; !q.Eof(); q.Next()) {
        // Grants for task ids that are not in the list are ignored; each granting group is
        // remembered on the task.
        if (TTarea *tarea = Tareas.GetTarea(q.FieldByName(QStringLiteral("id_tarea")).AsInteger())) {
            tarea->activa = true;
            tarea->Grupos.addGrupo(q.FieldByName(QStringLiteral("id_grupo")).AsInteger()).activa =
                true;
        }
    }
    q.Close();
    // A task stays active only if one of its granting groups also has the task's parent active.
    // For example, task 12 with parent 5, granted by group 3, goes off unless
    // padre_esta_activo_para_el_grupo(5, 3) holds. A task that no group granted has no groups and
    // ends up off.
    for (int i = 0; i < Tareas.Count(); ++i) {
        TTarea &tarea = Tareas.GetItem(i);
        bool algunGrupoLaSostiene = false;
        for (int g = 0; g < tarea.Grupos.Count() && !algunGrupoLaSostiene; ++g) {
            algunGrupoLaSostiene = Tareas.padre_esta_activo_para_el_grupo(
                tarea.Padre, tarea.Grupos.GetItem(g).Grupo);
        }
        tarea.activa = tarea.activa && algunGrupoLaSostiene;
    }
}

bool PermissionModel::componente_activo(const TFormComponent &componente) const
{
    // A task id missing from the list does not block; the first known task that is off does.
    for (int i = 0; i < componente.Tareas.Count(); ++i) {
        const TTarea *tarea = Tareas.GetTarea(componente.Tareas.GetItem(i).Id);
        if (tarea != nullptr && !tarea->activa)
            return false;
    }
    return true;
}

bool PermissionModel::control_permitido(const QString &forma, const QString &control) const
{
    const TProgramForm *registrada = Forms.GetForm(forma);
    // Forms that were never registered gate nothing.
    if (registrada == nullptr)
        return true;
    for (int i = 0; i < registrada->Components.Count(); ++i) {
        const TFormComponent &componente = registrada->Components.GetItem(i);
        // Several components may share the control's name, for example one per property; any
        // blocked one refuses the control.
        if (componente.ComponentName.compare(control, Qt::CaseInsensitive) == 0
            && !componente_activo(componente))
            return false;
    }
    return true;
}

bool PermissionModel::consulto_tarea_no_activa(const PermissionSession &sesion, int cod_func,
                                               int padre, const QString &nombre_func,
                                               bool valor_por_defecto)
{
    TImpQuery q(sesion.DbSec);
    // A task already in SEG_TAREAS but off or missing from the loaded list is refused; only a task
    // the database does not know is registered, and it answers with its default.
    if (abro_con_filas(q, {QStringLiteral("select * from SEG_TAREAS"),
                      QStringLiteral("where id=") + sql_numero(cod_func),
                      QStringLiteral("and sistema=") + sql_numero(sesion.Sistema)}))
        return false;
    PermissionRegistry(sesion).registro_tarea_nueva(cod_func, padre, nombre_func,
                                                    valor_por_defecto);
    return valor_por_defecto;
}

bool PermissionModel::Funcionalidad_activada(const PermissionSession &sesion, int cod_func,
                                             int padre, const QString &nombre_func,
                                             QObject *Sender, const QString &texto,
                                             bool valor_por_defecto, bool MostrarMensaje)
{
    // Without an active session or an open database, every task is allowed.
    if (!sesion.Active || !sesion.baseAbierta())
        return true;
    const TTarea *tarea = Tareas.GetTarea(cod_func);
    if (tarea != nullptr && tarea->activa)
        return true;
    const bool respuesta =
        consulto_tarea_no_activa(sesion, cod_func, padre, nombre_func, valor_por_defecto);
    // With a sender, the control is tied to the task when it belongs to a window, the model
    // reloads in either case so new rows take effect, and the active window is repainted, which
    // lets paint events apply the new settings.
    if (Sender != nullptr) {
        if (const std::optional<RegisteredControl> control = registro_del_control(Sender, texto))
            PermissionRegistry(sesion).agrego_componente_tarea(cod_func, *control, texto);
        cargo(sesion);
        if (QWidget *activa = QApplication::activeWindow())
            activa->update();
    }
    // The message appears only for a refusal and only when the caller asks for it.
    if (MostrarMensaje && !respuesta)
        muestro_rechazo();
    return respuesta;
}

void PermissionModel::muestro_rechazo()
{
    mensaje_error(QStringLiteral("Su nivel de seguridad no admite esta operación"));
}
