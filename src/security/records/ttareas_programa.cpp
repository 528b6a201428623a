/*
 * Reads and writes one group's rights over the tasks of a program. cargo lists SEG_TAREAS on cons
 * and, for each task, asks tarea_grupo_activada, which looks up SEG_GRUPO_TAREA on cons1 so the
 * outer listing keeps its place.
 */
#include "ttareas_programa.h"

#include "record_sql.h"

using namespace record_sql;

TTareas_programa::TTareas_programa(DBConn *db) : cons(db, true), cons1(db, true) {}

TTarea_programa *TTareas_programa::getitem_por_tarea(int tarea)
{
    return last_where([tarea](const TTarea_programa &item) { return item.tarea == tarea; });
}

void TTareas_programa::cargo(int id_grupo, int id_prg)
{
    // The list is not cleared, so a second call appends the tasks again.
    for (abro(cons, {QStringLiteral("select * from SEG_TAREAS where sistema=%1 order by padre,id")
                         .arg(id_prg)});
         !cons.Eof(); cons.Next()) {
        TTarea_programa &item = add();
        item.tarea = cons.FieldByName(QStringLiteral("id")).AsInteger();
        item.padre = cons.FieldByName(QStringLiteral("padre")).AsInteger();
        item.activa = tarea_grupo_activada(item.tarea, id_grupo, id_prg);
    }
    cons.Close();
}

bool TTareas_programa::tarea_grupo_activada(int id_tarea, int id_grupo, int id_sistema)
{
    abro(cons1, {QStringLiteral("select * from SEG_GRUPO_TAREA where id_tarea=%1 and id_grupo=%2 "
                                "and id_sistema=%3")
                     .arg(id_tarea)
                     .arg(id_grupo)
                     .arg(id_sistema)});
    // A task with no row counts as granted. No row gives true, a row with activa 1 gives true, and
    // any other activa gives false.
    return cons1.Eof() || cons1.FieldByName(QStringLiteral("activa")).AsInteger() == 1;
}

void TTareas_programa::salvo(int id, int id_sistema)
{
    ejecuto(cons, {QStringLiteral("delete from SEG_GRUPO_TAREA where id_grupo=%1").arg(id)});
    for (int i = 0; i < Count(); ++i) {
        const TTarea_programa &item = getitem(i);
        // Each item becomes one row, with activa stored as 1 or 0.
        ejecuto(cons, {QStringLiteral("insert into SEG_GRUPO_TAREA (id_grupo,id_tarea,id_sistema,"
                                      "activa) values (%1,%2,%3,%4)")
                           .arg(id)
                           .arg(item.tarea)
                           .arg(id_sistema)
                           .arg(item.activa ? 1 : 0)});
    }
}
