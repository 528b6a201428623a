/*
 * Loads and stores rows of SEG_SISTEMAS together with a program's SEG_GRUPO_PROG links, and builds
 * lists that split programs or groups by those links. CargarPorID reads one row into the object's
 * fields. Cargo_programas_grupo reuses it for each program, so that listing walks Cons1 while each
 * load and check works on Cons. After such a listing, the object holds the last program it loaded.
 */
#include "tprograma.h"

#include "item_list.h"
#include "record_sql.h"

using namespace record_sql;

TPrograma::TPrograma(DBConn *db) : Cons(db, true), Cons1(db, true) {}

bool TPrograma::CargarPorID(int cod, const QString &exename)
{
    QStringList sentencia{QStringLiteral("Select * From SEG_SISTEMAS"),
                          QStringLiteral("Where ID=%1").arg(cod)};
    // The path filter is added only when exename is non-empty. With cod 4 and a path, both must
    // match; with an empty path, id 4 alone decides.
    if (!exename.isEmpty())
        sentencia << QStringLiteral("and path=") + Cons.StrQuoted(exename);
    if (!hay_filas(Cons, sentencia))
        return false;
    // ID comes from cod rather than from the row.
    ID = cod;
    lee_fila();
    Cons.Close();
    return true;
}

void TPrograma::lee_fila()
{
    const auto campo = [this](const char *nombre) {
        return Cons.FieldByName(QLatin1StringView(nombre));
    };
    Nombre = campo("nombre").AsString();
    descripcion = vacio_si_blanco(campo("descripcion").AsString());
    segundos = campo("segundos").AsInteger();
    path = campo("path").AsString();
    // Only a stored 1 turns a flag on; 0, 2 or any other value reads as false, which matches Salvo
    // writing 1 or 0.
    autenticar = campo("control").AsInteger() == 1;
    cambiarPass = campo("cambiarPass").AsInteger() == 1;
    cantidadDias = campo("diasParaCambioPass").AsInteger();
    minPass = campo("minPass").AsInteger();
    maxPass = campo("maxPass").AsInteger();
}

void TPrograma::Salvo()
{
    ejecuto(Cons, {QStringLiteral("update SEG_SISTEMAS set "),
                   autenticar ? QStringLiteral("control=1,") : QStringLiteral("control=0,"),
                   QStringLiteral("segundos=%1,").arg(segundos),
                   cambiarPass ? QStringLiteral("cambiarPass=1,") : QStringLiteral("cambiarPass=0,"),
                   QStringLiteral("diasParaCambioPass = %1,").arg(cantidadDias),
                   QStringLiteral("minPass = %1,").arg(minPass),
                   QStringLiteral("maxPass = %1,").arg(maxPass),
                   QStringLiteral("descripcion=") + Cons.StrQuoted(blanco_si_vacio(descripcion)),
                   QStringLiteral("where id=%1").arg(ID)});
    // The links are deleted before the inserts, so the stored groups end up exactly as in Grupos.
    // An empty Grupos leaves the program with no group.
    ejecuto(Cons, {QStringLiteral("delete from SEG_GRUPO_PROG where id_programa=%1").arg(ID)});
    for (int i = 0; i < Grupos.Count(); ++i)
        ejecuto(Cons, {QStringLiteral("insert into SEG_GRUPO_PROG (id_grupo,id_programa) values "
                                      "(%1,%2)")
                           .arg(Grupos.getitem(i).id)
                           .arg(ID)});
}

void TPrograma::abro_por_nombre(const QString &nombre)
{
    abro(Cons, {QStringLiteral("select * from SEG_SISTEMAS"),
                QStringLiteral("where nombre=") + Cons.StrQuoted(nombre)});
}

bool TPrograma::Programa_existe(const QString &nombre)
{
    abro_por_nombre(nombre);
    return !Cons.Eof();
}

QString TPrograma::doy_camino(const QString &nombre)
{
    abro_por_nombre(nombre);
    // Cons is left open on the matched row. When several programs share the name, the path of the
    // first row read is returned.
    return Cons.Eof() ? QString() : Cons.FieldByName(QStringLiteral("path")).AsString();
}

void TPrograma::registro_programa(const QString &nombre, const QString &camino)
{
    const int id = proximo_id(Cons, QStringLiteral("SEG_SISTEMAS"));
    Cons.execTolerated({QStringLiteral("insert into SEG_SISTEMAS (id,nombre,path) "
                                                   "values(%1,%2,%3)")
                                        .arg(id)
                                        .arg(Cons.StrQuoted(nombre), Cons.StrQuoted(camino))});
}

void TPrograma::Cargo_programas_grupo(int idgrp, ItemList &programas_grupo, ItemList &programas)
{
    programas_grupo.clear();
    programas.clear();
    for (abro(Cons1, {QStringLiteral("select distinct(id) from SEG_SISTEMAS"),
                      QStringLiteral("order by id")});
         !Cons1.Eof(); Cons1.Next()) {
        // Ids whose row cannot be loaded are skipped. A loaded program is placed according to
        // grupo_maneja_programa, run on Cons, which CargarPorID has already closed.
        if (!CargarPorID(Cons1.Fields(0).AsInteger()))
            continue;
        ItemList &destino = grupo_maneja_programa(Cons, idgrp, ID) ? programas_grupo : programas;
        destino.add(Nombre, ID);
    }
    Cons1.Close();
}

void TPrograma::Cargo_grupo_programas(int idprg, ItemList &grupos_programa, ItemList &grupos)
{
    reparto(Cons1,
            {QStringLiteral("select id,nombre from SEG_GRUPOS"), QStringLiteral("group by id,nombre"),
             QStringLiteral("order by id")},
            [this, idprg](int grupo) { return grupo_maneja_programa(Cons, grupo, idprg); },
            grupos_programa, grupos);
}

QString TPrograma::Doy_Nombre_Tarea(int id_prg, int id_tarea)
{
    return texto_de(Cons, {QStringLiteral("select * from SEG_TAREAS"),
                           QStringLiteral("where id=%1 and sistema=%2").arg(id_tarea).arg(id_prg)},
                    QStringLiteral("nombre"));
}
