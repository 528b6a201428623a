/*
 * Answers task-right questions by joining group grants with users' group memberships, and logs
 * supervisors' authorisations in SEG_AUTORIZA_TAREA. Each call opens its own query on the
 * session's connection.
 */
#include "task_authorization.h"

#include "item_list.h"
#include "permission_sql.h"
#include "timpquery.h"

TaskAuthorization::TaskAuthorization(const PermissionSession &sesion) : sesion_(sesion) {}

bool TaskAuthorization::UsuarioAutorizadoParaTarea(int UsuarioID, int TareaID)
{
    if (UsuarioID <= 0 || !sesion_.baseAbierta())
        return true;
    TImpQuery q(sesion_.DbSec);
    // The check is only whether some row exists: one active grant through any of the user's groups
    // is enough, whatever the user's other groups say.
    return abro_con_filas(q, {QStringLiteral("Select TG.* from SEG_GRUPO_TAREA TG, SEG_GRUPO_USER UG"),
                         QStringLiteral("where UG.ID_GRUPO=TG.ID_GRUPO"),
                         QStringLiteral("And TG.ID_Tarea=") + sql_numero(TareaID),
                         QStringLiteral("And UG.ID_USUARIO=") + sql_numero(UsuarioID),
                         QStringLiteral("And TG.activa=1")});
}

void TaskAuthorization::Cargo_combo_tarea(ItemList &combo, int tarea)
{
    combo.clear();
    if (!sesion_.baseAbierta())
        return;
    TImpQuery q(sesion_.DbSec);
    // distinct lists a user reached through several granting groups once; the first field is that
    // user's name.
    q.setSQL({QStringLiteral("Select distinct(U.usuario) from SEG_GRUPO_TAREA TG, SEG_GRUPO_USER UG,"),
              QStringLiteral("SEG_USUARIOS U"),
              QStringLiteral("where UG.ID_GRUPO=TG.ID_GRUPO"),
              QStringLiteral("And TG.ID_Tarea=") + sql_numero(tarea),
              QStringLiteral("And UG.ID_USUARIO=u.id"),
              QStringLiteral("And TG.activa=1")});
    q.setActive(true);
    for (; !q.Eof(); q.Next())
        combo.add(q.Fields(0).AsString());
    q.Close();
}

QString TaskAuthorization::nombre_usuario(int usr)
{
    // No open-database check here; its only caller, SupervisorAutoriza, has made it. A missing
    // user gives an empty name in the log text.
    TImpQuery q(sesion_.DbSec);
    if (!abro_con_filas(q, {QStringLiteral("select usuario from SEG_USUARIOS where id=") + sql_numero(usr)}))
        return {};
    return q.FieldByName(QStringLiteral("usuario")).AsString();
}

void TaskAuthorization::SupervisorAutoriza(const QString &nomTarea, int id_tarea, int usr, int sup,
                                           TDateTime fecha)
{
    if (!sesion_.baseAbierta())
        return;
    // One formatted string serves both as the fecha column and inside detalle.
    const QString fechaHora = fecha.format(QStringLiteral("dd/MM/yyyy hh:nn:ss"));
    const int guion = nomTarea.indexOf(QLatin1Char('-'));
    // Example: "12-Anular factura" logs "Anular factura"; a name without a dash is logged whole.
    const QString tarea = guion >= 0 ? nomTarea.mid(guion + 1) : nomTarea;
    const QString detalle = QStringLiteral("La Tarea ") + tarea
                            + QStringLiteral(" fue autorizada por el usuario ")
                            + nombre_usuario(usr) + QStringLiteral(" en la fecha y hora: ")
                            + fechaHora;
    TImpQuery q(sesion_.DbSec);
    ejecuto_sentencia(q, {QStringLiteral("insert into SEG_AUTORIZA_TAREA(ID_Tarea,usr,sup,fecha,detalle) values(")
                + QStringList{sql_numero(id_tarea), sql_numero(usr), sql_numero(sup),
                              q.StrQuoted(fechaHora), q.StrQuoted(detalle.trimmed())}
                      .join(QLatin1Char(','))
                + QStringLiteral(");")});
}
