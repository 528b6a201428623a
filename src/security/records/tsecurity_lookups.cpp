/*
 * Answers name, id and list questions about SEG_USUARIOS and SEG_GRUPOS, all on the one query
 * Cons. Each list method goes through cargo_primera_columna, which empties the target, adds the
 * text of column 0 of every row and closes the query. The entero_de look-ups pass the value for no
 * match as their last argument.
 */
#include "tsecurity_lookups.h"

#include "item_list.h"
#include "record_sql.h"

using namespace record_sql;

TSecurityLookups::TSecurityLookups(DBConn *seguridad) : Cons(seguridad, true) {}

void TSecurityLookups::cargo_primera_columna(ItemList &combo, const QStringList &sentencia)
{
    combo.clear();
    for (abro(Cons, sentencia); !Cons.Eof(); Cons.Next())
        combo.add(Cons.Fields(0).AsString());
    Cons.Close();
}

void TSecurityLookups::Cargo_combo_usuarios(ItemList &combo)
{
    cargo_primera_columna(combo, {QStringLiteral("Select usuario from SEG_USUARIOS"),
                                  QStringLiteral("order by usuario")});
}

void TSecurityLookups::Cargo_combo_grupos(ItemList &combo)
{
    // id>0 leaves out group 0, the administrators' group of TSecurityUser.
    cargo_primera_columna(combo, {QStringLiteral("Select nombre from SEG_GRUPOS"),
                                  QStringLiteral("where id>0"), QStringLiteral("order by nombre")});
}

void TSecurityLookups::Cargo_combo_usuarios_grupo(ItemList &combo, int grupo)
{
    // distinct keeps a login that is linked to the group more than once from appearing twice.
    cargo_primera_columna(combo, {QStringLiteral("Select distinct(U.usuario) from SEG_GRUPO_USER UG,"),
                                  QStringLiteral("SEG_USUARIOS U"),
                                  QStringLiteral("where UG.ID_GRUPO=%1").arg(grupo),
                                  QStringLiteral("And UG.ID_USUARIO=u.id")});
}

QString TSecurityLookups::doy_nombre_grupo(int idgrupo)
{
    return texto_de(Cons, {QStringLiteral("Select nombre from SEG_GRUPOS"),
                           QStringLiteral("where id=%1").arg(idgrupo)});
}

QString TSecurityLookups::doy_nombre_usuario(int iduser)
{
    return texto_de(Cons, {QStringLiteral("Select usuario from SEG_USUARIOS"),
                           QStringLiteral("where id=%1").arg(iduser)});
}

int TSecurityLookups::doy_codigo_grupo(const QString &nombre)
{
    return entero_de(Cons, {QStringLiteral("Select id from SEG_GRUPOS"),
                            QStringLiteral("where nombre=") + Cons.StrQuoted(nombre)},
                     {}, 0);
}

int TSecurityLookups::doy_cod_usuario(const QString &nombre)
{
    return entero_de(Cons, {QStringLiteral("Select id from SEG_USUARIOS"),
                            QStringLiteral("where usuario=") + Cons.StrQuoted(nombre)},
                     {}, -1);
}

QString TSecurityLookups::DescripUsuario(int UsuarioID)
{
    // Both texts are read from the row that hay_filas opened on Cons.
    if (!hay_filas(Cons, {QStringLiteral("Select * From SEG_USUARIOS"),
                          QStringLiteral("Where ID=%1").arg(UsuarioID)}))
        return QStringLiteral("no encontrado");
    // The two texts fill %1 and %2 in one pass and the id then fills %3. Login op1 with full name
    // Operator One and id 12 gives "op1 - Operator One - #12".
    return QStringLiteral("%1 - %2 - #%3")
        .arg(Cons.FieldByName(QStringLiteral("usuario")).AsString(),
             Cons.FieldByName(QStringLiteral("descripcion")).AsString())
        .arg(UsuarioID);
}
