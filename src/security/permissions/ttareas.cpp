/*
 * Holds a program's tasks as a list, loads one group's view of them from SEG_TAREAS and
 * SEG_GRUPO_TAREA, walks parent chains and rewrites that group's grants. salvo writes for the
 * program and group stored by the last cargo_tareas_del_grupo_y_prog, so it is meant to follow a
 * load.
 */
#include "ttareas.h"

#include "timpquery.h"
#include "ultima_posicion.h"

#include "permission_sql.h"

#include <QSet>

TTarea &TTareas::add()
{
    return items_.emplace_back();
}

const TTarea *TTareas::GetTarea(int id) const
{
    const int posicion = ultima_posicion(items_, [id](const TTarea &t) { return t.Id == id; });
    return posicion >= 0 ? &items_.at(posicion) : nullptr;
}

TTarea &TTareas::addTarea(int IdTarea)
{
    if (TTarea *existente = GetTarea(IdTarea))
        return *existente;
    TTarea &nueva = add();
    nueva.Id = IdTarea;
    return nueva;
}

// Starts at the task itself and follows Padre links, answering true at the first task whose grant
// for the group is active. Example: task 5 with padre 2, task 2 with padre 0, neither granted: 5,
// then 2, then 0 is not in the list and answers true; a padre of 9 not in the list would answer
// false.
bool TTareas::padre_esta_activo_para_el_grupo(int id_tarea, int id_grupo) const
{
    QSet<int> recorridas;
    for (;;) {
        const TTarea *tarea = GetTarea(id_tarea);
        if (tarea == nullptr)
            return id_tarea == 0;
        const TTareaGrupo *concesion = tarea->Grupos.GetGrupo(id_grupo);
        if (concesion != nullptr && concesion->activa)
            return true;
        // Seeing an id twice means the chain loops; stopping here keeps the walk finite.
        if (recorridas.contains(id_tarea))
            return false;
        recorridas.insert(id_tarea);
        id_tarea = tarea->Padre;
    }
}

void TTareas::cargo_tareas_del_grupo_y_prog(int id_sistema, int id_grupo, TImpQuery &cons,
                                            TImpQuery &cons1)
{
    sistema = id_sistema;
    grupo = id_grupo;
    clear();
    cons.setSQL({QStringLiteral("select * from SEG_TAREAS"),
                 QStringLiteral("where sistema=") + sql_numero(id_sistema),
                 QStringLiteral("order by id,padre")});
    cons.setActive(true);
    // Each task added here starts with activa false, which a task without a grant row keeps.
    for (; !cons.Eof(); cons.Next()) {
        TTarea &tarea = add();
        tarea.Id = cons.FieldByName(QStringLiteral("id")).AsInteger();
        tarea.Nombre = cons.FieldByName(QStringLiteral("nombre")).AsString();
        tarea.Padre = cons.FieldByName(QStringLiteral("padre")).AsInteger();
    }
    cons.Close();
    cons1.setSQL({QStringLiteral("select * from SEG_GRUPO_TAREA"),
                  QStringLiteral("where id_grupo=") + sql_numero(id_grupo),
                  QStringLiteral("and id_sistema=") + sql_numero(id_sistema),
                  QStringLiteral("order by id_tarea")});
    cons1.setActive(true);
    for (; !cons1.Eof(); cons1.Next()) {
        // Grant rows of task ids missing from the list are skipped; with duplicate ids, only the
        // last copy gets the state.
        if (TTarea *tarea = GetTarea(cons1.FieldByName(QStringLiteral("id_tarea")).AsInteger()))
            tarea->activa = cons1.FieldByName(QStringLiteral("activa")).AsInteger() == 1;
    }
    cons1.Close();
}

int TTareas::doy_padre_de_tarea(int id_tarea, int id_sistema, TImpQuery &cons)
{
    const bool existe = abro_con_filas(cons, {QStringLiteral("select * from SEG_TAREAS"),
                                         QStringLiteral("where id=") + sql_numero(id_tarea),
                                         QStringLiteral("and sistema=") + sql_numero(id_sistema)});
    // A task that is not found gives 0, the same as a top-level task.
    const int padre = existe ? cons.FieldByName(QStringLiteral("padre")).AsInteger() : 0;
    cons.Close();
    return padre;
}

void TTareas::salvo(TImpQuery &cons)
{
    // The group's grants in the program are deleted and one row per listed task inserted, so the
    // list's activa values become the grants and grants of tasks not in the list are gone.
    ejecuto_sentencia(cons, {QStringLiteral("delete from SEG_GRUPO_TAREA"),
                   QStringLiteral("where id_grupo=") + sql_numero(grupo),
                   QStringLiteral("and id_sistema=") + sql_numero(sistema)});
    for (const TTarea &tarea : std::as_const(items_))
        ejecuto_sentencia(cons, insercion_concesion(grupo, tarea.Id, tarea.activa, sistema));
}
