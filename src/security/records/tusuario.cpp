/*
 * Loads, saves and deletes SEG_USUARIOS rows and the user's SEG_GRUPO_USER memberships, and
 * answers id and membership look-ups. inicializar resets the fields to a new, unsaved user with id
 * 0 and today as the password date. cargo starts from that state, so a failed load leaves nothing
 * of an earlier user. salvo reads id 0 as a user still to be inserted.
 */
#include "tusuario.h"

#include "item_list.h"
#include "record_sql.h"
#include "stored_password.h"

using namespace record_sql;

Tusuario::Tusuario(DBConn *db) : cons(db, true), cons1(db, true), grupos(db)
{
    inicializar();
}

void Tusuario::inicializar()
{
    id = 0;
    usuario.clear();
    password.clear();
    nombre.clear();
    mail.clear();
    ultimaFechaPass = hoy_yyyymmdd();
    passwordCargada_.clear();
    grupos.clear();
}

bool Tusuario::cargo(int cod, const QString &)
{
    inicializar();
    if (!hay_filas(cons, {QStringLiteral("select * from SEG_USUARIOS where id=%1").arg(cod)}))
        return false;
    lee_fila();
    cons.Close();
    grupos.cargo(id);
    return true;
}

void Tusuario::lee_fila()
{
    id = cons.FieldByName(QStringLiteral("id")).AsInteger();
    nombre = vacio_si_blanco(cons.FieldByName(QStringLiteral("descripcion")).AsString());
    usuario = cons.FieldByName(QStringLiteral("usuario")).AsString();
    mail = cons.FieldByName(QStringLiteral("mail")).AsString().trimmed();
    // The stored text is kept as loaded, while password holds its decoded form. salvo compares
    // against the kept text to decide whether to renew ultimaFechaPass.
    passwordCargada_ = cons.FieldByName(QStringLiteral("passwrd")).AsString();
    password = StoredPassword::decode(passwordCargada_);
    ultimaFechaPass = cons.FieldByName(QStringLiteral("ultimaFechaPass")).AsString();
}

int Tusuario::nuevo_id()
{
    const int siguiente = proximo_id(cons, QStringLiteral("SEG_USUARIOS"));
    // salvo reads id 0 as unsaved, so 0 is never handed out: a result of 0 becomes 1, and 8 stays
    // 8.
    return siguiente == 0 ? 1 : siguiente;
}

bool Tusuario::salvo()
{
    if (id == 0) {
        id = nuevo_id();
        ejecuto(cons, {QStringLiteral("insert into SEG_USUARIOS (id) values (%1)").arg(id)});
    }
    // Today's date is set only when the password differs from the one last loaded or saved.
    if (password != passwordCargada_)
        ultimaFechaPass = hoy_yyyymmdd();
    ejecuto(cons, {QStringLiteral("update SEG_USUARIOS set "),
                   QStringLiteral("descripcion=%1,").arg(cons.StrQuoted(blanco_si_vacio(nombre))),
                   QStringLiteral("usuario=%1,").arg(cons.StrQuoted(usuario)),
                   QStringLiteral("ultimaFechaPass=%1,").arg(cons.StrQuoted(ultimaFechaPass)),
                   QStringLiteral("passwrd=%1,").arg(cons.StrQuoted(password)),
                   QStringLiteral("mail=%1").arg(cons.StrQuoted(blanco_si_vacio(mail))),
                   QStringLiteral("where id=%1").arg(id)});
    // Remembering the saved text means a second salvo with no change keeps the date.
    passwordCargada_ = password;
    grupos.salvo(id);
    return true;
}

void Tusuario::elimino(int cod)
{
    ejecuto(cons, {QStringLiteral("delete from SEG_USUARIOS where id=%1").arg(cod)});
    ejecuto(cons, {QStringLiteral("delete from SEG_GRUPO_USER where id_usuario=%1").arg(cod)});
}

bool Tusuario::es_administrador(int usr)
{
    return existe_membresia(cons, usr, 0);
}

bool Tusuario::pertenece_al_grupo(int usr, int grupo)
{
    return existe_membresia(cons, usr, grupo);
}

int Tusuario::doy_codigo_usuario(const QString &nom)
{
    return entero_de(cons, {QStringLiteral("select * from SEG_USUARIOS where usuario=") +
                            cons.StrQuoted(nom)},
                     QStringLiteral("id"), -1);
}

// Unlike doy_codigo_usuario, a missing name gives 0 here.
int Tusuario::doy_codigo(const QString &nom)
{
    return entero_de(cons, {QStringLiteral("select * from SEG_USUARIOS where usuario = ") +
                            cons.StrQuoted(nom)},
                     QStringLiteral("id"), 0);
}

void Tusuario::cargo_lista(ItemList &lista)
{
    // lista is not emptied first, and its items carry no id.
    for (abro(cons, {QStringLiteral("select * from SEG_USUARIOS")}); !cons.Eof(); cons.Next()) {
        ListItem &item = lista.add(cons.FieldByName(QStringLiteral("usuario")).AsString());
        item.subItems << cons.FieldByName(QStringLiteral("descripcion")).AsString();
    }
    cons.Close();
}

void Tusuario::cargo_grupos_usuario(int id_grp, ItemList &usu_grp, ItemList &usuarios)
{
    usu_grp.clear();
    usuarios.clear();
    for (abro(cons1, {QStringLiteral("Select distinct(id) From SEG_USUARIOS")}); !cons1.Eof();
         cons1.Next()) {
        // Each cargo overwrites this object's fields and reuses cons, which is why the outer
        // listing runs on cons1. Afterwards, the object holds the last user loaded.
        if (!cargo(cons1.Fields(0).AsInteger()))
            continue;
        ItemList &destino = pertenece_al_grupo(id, id_grp) ? usu_grp : usuarios;
        destino.add(usuario, id);
    }
    cons1.Close();
}
