/*
 * Reads and writes rows of SEG_GRUPOS and builds the lists made from them. CargarPorID fills the
 * fields and then has the usuarios and programas collections load their rows for the same ID.
 * Salvo writes in the same order: the group row goes first, so a new group has its id before its
 * memberships and program links are written. Cons serves single statements and listings, while
 * Cons1 carries the outer listing whenever a check made for each row needs Cons at the same time.
 */
#include "tgrupo.h"

#include "item_list.h"
#include "record_sql.h"

using namespace record_sql;

TGrupo::TGrupo(DBConn *db) : Cons(db, true), Cons1(db, true), usuarios(db), programas(db) {}

bool TGrupo::CargarPorID(int cod)
{
    if (!hay_filas(Cons, {QStringLiteral("Select * From SEG_GRUPOS"),
                          QStringLiteral("Where ID=%1").arg(cod)}))
        return false;
    // ID is taken from the row, not from cod. The row stays open on Cons until all three fields
    // are read, and it is closed before the collections load.
    ID = Cons.FieldByName(QStringLiteral("id")).AsInteger();
    Nombre = Cons.FieldByName(QStringLiteral("nombre")).AsString();
    descripcion = vacio_si_blanco(Cons.FieldByName(QStringLiteral("descripcion")).AsString());
    Cons.Close();
    usuarios.cargo(ID);
    programas.cargo(ID);
    return true;
}

void TGrupo::Salvo()
{
    // A negative ID marks a group not yet stored. It gets the next id of SEG_GRUPOS and an empty
    // row, so the update below has a row to change; for example, ID -1 becomes the id that
    // proximo_id returns.
    if (ID < 0) {
        ID = proximo_id(Cons, QStringLiteral("SEG_GRUPOS"));
        ejecuto(Cons, {QStringLiteral("insert into SEG_GRUPOS (id) values (%1)").arg(ID)});
    }
    ejecuto(Cons, {QStringLiteral("update SEG_GRUPOS set "),
                   QStringLiteral("nombre=%1,").arg(Cons.StrQuoted(Nombre)),
                   QStringLiteral("descripcion=%1").arg(Cons.StrQuoted(blanco_si_vacio(descripcion))),
                   QStringLiteral("where id=%1").arg(ID)});
    // Memberships are rewritten as a whole, while program links are rewritten one program at a
    // time, once for each program in the list.
    usuarios.salvo(ID);
    for (int i = 0; i < programas.Count(); ++i)
        programas.salvo(ID, programas.getitem(i).programa);
}

void TGrupo::elimino(int id_grp)
{
    // Each pair names a table and the column that holds the group id, and the loop issues one
    // delete per pair.
    static const char *const kFilasDelGrupo[][2] = {{"SEG_GRUPOS", "id"},
                                                    {"SEG_GRUPO_TAREA", "id_grupo"},
                                                    {"SEG_GRUPO_USER", "id_grupo"},
                                                    {"SEG_GRUPO_PROG", "id_grupo"}};
    for (const auto &[tabla, columna] : kFilasDelGrupo)
        ejecuto(Cons, {QStringLiteral("delete from %1").arg(QLatin1StringView(tabla)),
                       QStringLiteral("where %1=%2").arg(QLatin1StringView(columna)).arg(id_grp)});
}

void TGrupo::BorrarPorID(int cod)
{
    ejecuto(Cons, {QStringLiteral("delete from SEG_GRUPO_USER"),
                   QStringLiteral("where id_grupo=%1").arg(cod)});
    ejecuto(Cons, {QStringLiteral("delete from SEG_GRUPOS"), QStringLiteral("where id=%1").arg(cod)});
}

void TGrupo::ActualizarPorID()
{
    ejecuto(Cons, {QStringLiteral("Update SEG_GRUPOS SET"),
                   QStringLiteral("Nombre=%1, ").arg(texto_sql(Nombre)),
                   QStringLiteral("descripcion=%1").arg(texto_sql(descripcion)),
                   QStringLiteral("Where ID=%1").arg(ID)});
}

bool TGrupo::ExisteGrupo(const QString &pName)
{
    return hay_filas(Cons, {QStringLiteral("Select * From SEG_GRUPOS"),
                            QStringLiteral("Where nombre=") + texto_sql(pName)});
}

int TGrupo::DoyIDGrupo(const QString &pName)
{
    return entero_de(Cons, {QStringLiteral("Select * From SEG_GRUPOS"),
                            QStringLiteral("Where nombre=") + Cons.StrQuoted(pName)},
                     QStringLiteral("id"), -1);
}

QString TGrupo::Doy_Nombre(int id_grp)
{
    return texto_de(Cons, {QStringLiteral("select nombre from SEG_GRUPOS"),
                           QStringLiteral("where id=%1").arg(id_grp)});
}

bool TGrupo::maneja_programa(int id_grp, int id_prg)
{
    return grupo_maneja_programa(Cons1, id_grp, id_prg);
}

void TGrupo::abro_grupos_por_nombre()
{
    abro(Cons, {QStringLiteral("Select * From SEG_GRUPOS"), QStringLiteral("Order by nombre")});
}

void TGrupo::Listar(ItemList &Lst)
{
    // Lst is emptied first, so it ends up holding only the groups read by this call.
    Lst.clear();
    for (abro_grupos_por_nombre(); !Cons.Eof(); Cons.Next()) {
        ListItem &item = Lst.add(Cons.FieldByName(QStringLiteral("nombre")).AsString(),
                                 Cons.FieldByName(QStringLiteral("id")).AsInteger());
        item.subItems << Cons.FieldByName(QStringLiteral("descripcion")).AsString();
    }
    Cons.Close();
}

void TGrupo::ListarSimple(ItemList &Lst)
{
    Lst.clear();
    for (abro_grupos_por_nombre(); !Cons.Eof(); Cons.Next())
        Lst.add(Cons.FieldByName(QStringLiteral("nombre")).AsString() + QStringLiteral(" (") +
                    Cons.FieldByName(QStringLiteral("descripcion")).AsString() + QLatin1Char(')'),
                Cons.FieldByName(QStringLiteral("id")).AsInteger());
    Cons.Close();
}

void TGrupo::cargo_grupos_usuario(int id_usr, ItemList &lista, ItemList &grupos)
{
    // The listing runs on Cons1 because the membership check of each group uses Cons. Reopening
    // Cons inside the loop would disturb a listing held on that same query.
    reparto(Cons1, {QStringLiteral("Select nombre,id From SEG_GRUPOS"), QStringLiteral("group by nombre,id")},
            [this, id_usr](int grupo) { return existe_membresia(Cons, id_usr, grupo); }, lista,
            grupos);
}
