/*
 * Writes the running program's tasks, grants and components to the security tables, opening one
 * TImpQuery on the session's security connection per operation. Most operations look for an
 * existing row with abro_con_filas and then insert or update with ejecuto_sentencia, with rows
 * keyed by an id together with a program id, so an equal id under another program is a separate
 * row. The helpers that take a query (tiene_concesion, grupos_del_programa, componente_registrado)
 * run on the caller's query, so each call replaces the statement that query held.
 */
#include "permission_registry.h"

#include "permission_sql.h"
#include "registered_control.h"
#include "timpquery.h"

PermissionRegistry::PermissionRegistry(const PermissionSession &sesion) : sesion_(sesion) {}

bool PermissionRegistry::agrego_tarea(int id_tarea, int id_prg, const QString &nombre_tarea,
                                      int id_tarea_padre, bool de_sistema,
                                      const RegisteredControl *control, const QString &texto)
{
    if (!sesion_.baseAbierta())
        return false;
    TImpQuery q(sesion_.DbSec);
    const QString donde = QStringLiteral("where id=") + sql_numero(id_tarea);
    const QString delPrograma = QStringLiteral("and sistema=") + sql_numero(id_prg);
    // The existing-row test uses id_prg, not the session's program. An existing task is left as it
    // is and the control is not registered either. Example: agrego_tarea(12, 3, "Alta", 10, true)
    // on an empty table inserts (12,3), sets nombre 'Alta', padre 10, reservado 1 and answers
    // true; a second call finds the row and answers false.
    if (abro_con_filas(q, {QStringLiteral("select * from SEG_TAREAS"), donde, delPrograma}))
        return false;
    // Only the key is inserted; the update that follows fills nombre, padre and reservado through
    // the same where clause.
    ejecuto_sentencia(q, {QStringLiteral("insert into SEG_TAREAS (id,sistema) values (")
                + sql_numero(id_tarea) + QLatin1Char(',') + sql_numero(id_prg) + QLatin1Char(')')});
    ejecuto_sentencia(q, {QStringLiteral("update SEG_TAREAS set"),
                QStringLiteral("nombre=") + q.StrQuoted(nombre_tarea) + QLatin1Char(','),
                QStringLiteral("padre=") + sql_numero(id_tarea_padre) + QLatin1Char(','),
                de_sistema ? QStringLiteral("reservado=1") : QStringLiteral("reservado=0"),
                donde, delPrograma});
    // The component and its link are written under the session's program, because
    // agrego_componente_tarea uses sesion_.Sistema even when id_prg differs.
    if (control != nullptr)
        agrego_componente_tarea(id_tarea, *control, texto);
    return true;
}

bool PermissionRegistry::tiene_concesion(TImpQuery &q, int id_grupo, int id_tarea)
{
    // Looks only at the session's program and leaves q open on the found row when there is one.
    return abro_con_filas(q, {QStringLiteral("select * from SEG_GRUPO_TAREA"),
                         QStringLiteral("where id_grupo=") + sql_numero(id_grupo),
                         QStringLiteral("and id_tarea=") + sql_numero(id_tarea),
                         QStringLiteral("and id_sistema=") + sql_numero(sesion_.Sistema)});
}

void PermissionRegistry::agrego_tarea_grupo(int id_tarea, int id_grupo, bool tarea_activa)
{
    if (!sesion_.baseAbierta())
        return;
    TImpQuery q(sesion_.DbSec);
    // The update runs whether or not a row was just inserted, so an existing grant is switched to
    // tarea_activa and a new one is written with the same value twice.
    if (!tiene_concesion(q, id_grupo, id_tarea))
        ejecuto_sentencia(q, insercion_concesion(id_grupo, id_tarea, tarea_activa, sesion_.Sistema));
    ejecuto_sentencia(q, {QStringLiteral("update SEG_GRUPO_TAREA set"),
                tarea_activa ? QStringLiteral("activa=1") : QStringLiteral("activa=0"),
                QStringLiteral("where id_grupo=") + sql_numero(id_grupo),
                QStringLiteral("and id_tarea=") + sql_numero(id_tarea),
                QStringLiteral("and id_sistema=") + sql_numero(sesion_.Sistema)});
}

QList<int> PermissionRegistry::grupos_del_programa(TImpQuery &q)
{
    // enteros_de closes q after reading, so the caller can reuse q for the statements that follow.
    return enteros_de(q,
                      {QStringLiteral("select * from SEG_GRUPO_PROG"),
                       QStringLiteral("where id_programa=") + sql_numero(sesion_.Sistema)},
                      QStringLiteral("id_grupo"));
}

void PermissionRegistry::agrego_tarea_a_todos_los_grupos(int id_tarea, bool activa)
{
    if (!sesion_.baseAbierta())
        return;
    TImpQuery q(sesion_.DbSec);
    // The group list is read once before the loop, so reusing q for each check leaves the loop's
    // list intact. Grants that already exist, on or off, keep their state. Example: groups 1 and
    // 2, with group 1 already refused the task: only group 2 gets a row, set to activa.
    for (int grupo : grupos_del_programa(q)) {
        if (!tiene_concesion(q, grupo, id_tarea))
            ejecuto_sentencia(q, insercion_concesion(grupo, id_tarea, activa, sesion_.Sistema));
    }
}

void PermissionRegistry::agrego_componente(int id_componente, const QString &nombre,
                                           const QString &formulario, const QString &propiedad,
                                           const QString &v_on, const QString &v_off)
{
    if (!sesion_.baseAbierta())
        return;
    TImpQuery q(sesion_.DbSec);
    const QString donde = QStringLiteral("where id=") + sql_numero(id_componente);
    const QString delPrograma = QStringLiteral("and sistema=") + sql_numero(sesion_.Sistema);
    // Same insert-then-update pattern as agrego_tarea: a new row gets only its key and the update
    // writes the five text columns for both new and existing rows.
    if (!abro_con_filas(q, {QStringLiteral("select * from SEG_COMPONENTES"), donde, delPrograma})) {
        ejecuto_sentencia(q, {QStringLiteral("insert into SEG_COMPONENTES (id,sistema) values (")
                    + sql_numero(id_componente) + QLatin1Char(',') + sql_numero(sesion_.Sistema)
                    + QLatin1Char(')')});
    }
    ejecuto_sentencia(q, {QStringLiteral("update SEG_COMPONENTES set"),
                QStringLiteral("componente=") + q.StrQuoted(nombre) + QLatin1Char(','),
                QStringLiteral("form=") + q.StrQuoted(formulario) + QLatin1Char(','),
                QStringLiteral("propiedad=") + q.StrQuoted(propiedad) + QLatin1Char(','),
                QStringLiteral("valor_si=") + q.StrQuoted(v_on) + QLatin1Char(','),
                QStringLiteral("valor_no=") + q.StrQuoted(v_off),
                donde, delPrograma});
}

void PermissionRegistry::agrego_aso_tarea_componente(int id_tarea, int id_componente,
                                                     int id_sistema)
{
    if (!sesion_.baseAbierta())
        return;
    TImpQuery q(sesion_.DbSec);
    const QString tarea = sql_numero(id_tarea);
    const QString componente = sql_numero(id_componente);
    const QString sistema = sql_numero(id_sistema);
    // Returns when the task, component and program triple is already linked, so repeated calls add
    // no duplicate link.
    if (abro_con_filas(q, {QStringLiteral("select * from SEG_TAREA_COMP"),
                      QStringLiteral("where tarea=") + tarea,
                      QStringLiteral("and componente=") + componente,
                      QStringLiteral("and sistema=") + sistema}))
        return;
    ejecuto_sentencia(q, {QStringLiteral("insert into SEG_TAREA_COMP (tarea,componente,sistema) values (")
                + tarea + QLatin1Char(',') + componente + QLatin1Char(',') + sistema
                + QLatin1Char(')')});
}

void PermissionRegistry::Elimino_componente(const QString &form, const QString &nombre)
{
    if (!sesion_.baseAbierta())
        return;
    TImpQuery q(sesion_.DbSec);
    // Runs even when no row matches; nothing reports how many rows went.
    ejecuto_sentencia(q, {QStringLiteral("delete from SEG_COMPONENTES"),
                QStringLiteral("where form=") + q.StrQuoted(form),
                QStringLiteral("And componente=") + q.StrQuoted(nombre)});
}

int PermissionRegistry::componente_registrado(TImpQuery &q, const QString &form,
                                              const QString &componente, const QString &texto)
{
    // All of program, form, control name and texto must be equal; when several rows match, the
    // first the database gives is used, and none gives -1.
    const QList<int> ids = enteros_de(
        q,
        {QStringLiteral("select * from SEG_COMPONENTES"),
         QStringLiteral("where sistema=") + sql_numero(sesion_.Sistema),
         QStringLiteral("and form=") + q.StrQuoted(form),
         QStringLiteral("and componente=") + q.StrQuoted(componente),
         QStringLiteral("and texto=") + q.StrQuoted(texto)},
        QStringLiteral("id"));
    return ids.isEmpty() ? -1 : ids.first();
}

void PermissionRegistry::agrego_componente_tarea(int id_tarea, const RegisteredControl &registro,
                                                 const QString &texto)
{
    if (!sesion_.baseAbierta())
        return;
    TImpQuery q(sesion_.DbSec);
    int id = componente_registrado(q, registro.form, registro.componente, texto);
    if (id < 0) {
        // The new id is one above the highest id in SEG_COMPONENTES over every program, since this
        // select has no sistema filter; example: a highest id of 41 gives 42. value(0) yields 0
        // when the select gives no row, so the id is then 1.
        id = enteros_de(q, {QStringLiteral("select max(id) as id from SEG_COMPONENTES")},
                        QStringLiteral("id"))
                 .value(0)
             + 1;
        ejecuto_sentencia(q, {QStringLiteral("insert into SEG_COMPONENTES (id,sistema,form,componente,"
                                   "propiedad,valor_si,valor_no,texto) values (")
                    + QStringList{sql_numero(id), sql_numero(sesion_.Sistema),
                                  q.StrQuoted(registro.form), q.StrQuoted(registro.componente),
                                  q.StrQuoted(registro.propiedad), q.StrQuoted(registro.valor_si),
                                  q.StrQuoted(registro.valor_no), q.StrQuoted(texto)}
                          .join(QLatin1Char(','))
                    + QLatin1Char(')')});
    }
    // Reached both for a found and for a new component; agrego_aso_tarea_componente skips the link
    // when it already exists.
    agrego_aso_tarea_componente(id_tarea, id, sesion_.Sistema);
}

void PermissionRegistry::registro_tarea_nueva(int cod_func, int padre, const QString &nombre_func,
                                              bool valor_por_defecto)
{
    if (!sesion_.baseAbierta())
        return;
    TImpQuery q(sesion_.DbSec);
    // No existing row is looked for here, unlike agrego_tarea: the task row and one grant row per
    // group are inserted outright, and reservado is not written.
    ejecuto_sentencia(q, {QStringLiteral("insert into SEG_TAREAS (id,sistema,nombre,padre) values (")
                + QStringList{sql_numero(cod_func), sql_numero(sesion_.Sistema),
                              q.StrQuoted(nombre_func), sql_numero(padre)}
                      .join(QLatin1Char(','))
                + QLatin1Char(')')});
    // Every group of the program gets valor_por_defecto, whether that grants or refuses the task.
    for (int grupo : grupos_del_programa(q))
        ejecuto_sentencia(q, insercion_concesion(grupo, cod_func, valor_por_defecto, sesion_.Sistema));
}
