/*
 * Loads and saves the user ids of one group in SEG_GRUPO_USER, through its own query `cons`.
 */
#include "tusuarios_grupo.h"

#include "record_sql.h"

using namespace record_sql;

Tusuarios_grupo::Tusuarios_grupo(DBConn *db) : cons(db, true) {}

void Tusuarios_grupo::cargo(int id)
{
    clear();
    for (abro(cons, {QStringLiteral("select * from SEG_GRUPO_USER where id_grupo=%1").arg(id)});
         !cons.Eof(); cons.Next())
        add().usuario = cons.FieldByName(QStringLiteral("id_usuario")).AsInteger();
    cons.Close();
}

void Tusuarios_grupo::salvo(int id)
{
    // Deleting the group's rows first makes a save a full replacement: an empty list leaves the
    // group with no members.
    ejecuto(cons, {QStringLiteral("delete from SEG_GRUPO_USER where id_grupo=%1").arg(id)});
    for (int i = 0; i < Count(); ++i)
        ejecuto(cons, {QStringLiteral("insert into SEG_GRUPO_USER (id_usuario,id_grupo) values "
                                      "(%1,%2)")
                           .arg(getitem(i).usuario)
                           .arg(id)});
}
