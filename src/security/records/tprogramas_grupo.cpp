/*
 * Fills and stores a group's program list. Each item owns a TTareas_programa on the connection
 * kept in db, and cargo loads it right after the item's program id is read.
 */
#include "tprogramas_grupo.h"

#include "record_sql.h"

using namespace record_sql;

Tprogramas_grupo::Tprogramas_grupo(DBConn *db) : cons(db, true), db(db) {}

Tprograma_grupo &Tprogramas_grupo::add()
{
    // The connection is passed on so that the new item's task rights can run their own queries.
    return RecordCollection::add(db);
}

Tprograma_grupo *Tprogramas_grupo::getitem_por_id(int id)
{
    return last_where([id](const Tprograma_grupo &item) { return item.programa == id; });
}

void Tprogramas_grupo::cargo(int id)
{
    clear();
    for (abro(cons, {QStringLiteral("select distinct(id_programa) from SEG_GRUPO_PROG where "
                                    "id_grupo=%1 order by id_programa")
                         .arg(id)});
         !cons.Eof(); cons.Next()) {
        Tprograma_grupo &item = add();
        item.programa = cons.Fields(0).AsInteger();
        item.propiedades.cargo(id, item.programa);
    }
    cons.Close();
}

void Tprogramas_grupo::salvo(int id, int id_sistema)
{
    ejecuto(cons, {QStringLiteral("delete from SEG_GRUPO_PROG where id_grupo=%1 and id_programa=%2")
                       .arg(id)
                       .arg(id_sistema)});
    for (int i = 0; i < Count(); ++i) {
        // Only items of the given program are written, one row each. When no such item is left,
        // the delete above removes the link.
        if (getitem(i).programa != id_sistema)
            continue;
        ejecuto(cons, {QStringLiteral("insert into SEG_GRUPO_PROG (id_programa,id_grupo) values "
                                      "(%1,%2)")
                           .arg(id_sistema)
                           .arg(id)});
    }
}
