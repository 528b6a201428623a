/*
 * Loads and saves the group ids of one user in SEG_GRUPO_USER, through its own query `cons`.
 */
#include "tgrupos_usuario.h"

#include "record_sql.h"

using namespace record_sql;

Tgrupos_usuario::Tgrupos_usuario(DBConn *db) : cons(db, true) {}

void Tgrupos_usuario::cargo(int id)
{
    clear();
    for (abro(cons, {QStringLiteral("select * from SEG_GRUPO_USER where id_usuario=%1").arg(id)});
         !cons.Eof(); cons.Next())
        add().grupo = cons.FieldByName(QStringLiteral("id_grupo")).AsInteger();
    cons.Close();
}

void Tgrupos_usuario::salvo(int id)
{
    // Deleting every row first makes a save a full replacement: an empty list removes all of the
    // user's memberships.
    ejecuto(cons, {QStringLiteral("delete from SEG_GRUPO_USER where id_usuario=%1").arg(id)});
    for (int i = 0; i < Count(); ++i)
        ejecuto(cons, {QStringLiteral("insert into SEG_GRUPO_USER (id_usuario,id_grupo) values "
                                      "(%1,%2)")
                           .arg(id)
                           .arg(getitem(i).grupo)});
}
