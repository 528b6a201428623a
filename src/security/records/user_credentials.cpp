/*
 * Checks a login name and password against SEG_USUARIOS, loads a user's row and groups into a
 * TSecurityUser, and decides whether that user may enter a program. Every step uses the one shared
 * query `Cons`, opening and closing it in turn, so the steps must run one after another and never
 * interleaved. A password is first looked for in its encoded form in `passwrd`. Failing that, the
 * legacy `passwd` column is tried, and a match there is saved again through the security database.
 * Loading a user also brings an older database up to the level that holds `ultimaFechaPass`, and
 * warns when the program's password period has passed.
 */
#include "user_credentials.h"

#include "consulta_abierta.h"
#include "mensajes.h"
#include "stored_password.h"
#include "timpquery.h"
#include "tsecurity_database.h"
#include "tsecurity_user.h"

namespace {

// Databases below the level that adds `ultimaFechaPass` get it; their users count as changed
// far in the future.
constexpr int kNivelFechaPass = 5;
// Reported in place of the missing column's value, so the expiry check in aviso_vencimiento does
// not fire for these users.
const QString kFechaSinColumna = QStringLiteral("20400101");

}  // namespace

UserCredentials::UserCredentials(TImpQuery &cons, TSecurityDatabase &base)
    : Cons(cons), base_(base)
{
}

int UserCredentials::valido_usuario(const QString &usuario, const QString &password)
{
    const int id = id_con_password_actual(usuario, password);
    // Only a negative result falls through to the legacy column, so an id of 0 counts as found.
    return id >= 0 ? id : id_con_password_legada(usuario, password);
}

int UserCredentials::id_con_password_actual(const QString &usuario, const QString &password)
{
    // The typed password is encoded before the comparison, because `passwrd` holds only the stored
    // form.
    abro_consulta(Cons, {QStringLiteral("select * from SEG_USUARIOS"),
                QStringLiteral("where usuario=") + Cons.StrQuoted(usuario),
                QStringLiteral("and passwrd=") + Cons.StrQuoted(StoredPassword::encode(password))});
    const int id = Cons.Eof() ? -1 : Cons.FieldByName(QStringLiteral("id")).AsInteger();
    Cons.Close();
    return id;
}

// Any error (a table without the legacy column) means an unknown user.
int UserCredentials::id_con_password_legada(const QString &usuario, const QString &password)
{
    const bool leida = Cons.openTolerated({QStringLiteral("select * from SEG_USUARIOS"),
               QStringLiteral("where usuario=") + Cons.StrQuoted(usuario),
               QStringLiteral("and passwd=") + Cons.StrQuoted(password)});
    if (!leida || Cons.Eof())
        return -1;
    const int id = Cons.FieldByName(QStringLiteral("id")).AsInteger();
    const QString login = Cons.FieldByName(QStringLiteral("usuario")).AsString();
    Cons.Close();
    // Runs after Close, once `Cons` is free again; the password is stored in the current form, so
    // it no longer depends on the legacy column.
    base_.salvo_password(login, password);
    return id;
}

void UserCredentials::leo_usuario(int id, TSecurityUser &user, int sistema)
{
    // Cleared first, so an id with no row leaves the user without groups rather than with those of
    // an earlier load.
    user.Grupos.clear();
    leo_fila_usuario(id, user, sistema);
    leo_grupos(id, user);
    if (!user.es_administrador())
        aviso_vencimiento(user, sistema);
}

void UserCredentials::leo_fila_usuario(int id, TSecurityUser &user, int sistema)
{
    abro_consulta(Cons, {QStringLiteral("select * from SEG_USUARIOS"),
                QStringLiteral("where id=") + QString::number(id)});
    if (Cons.Eof())
        return;
    user.setName(Cons.FieldByName(QStringLiteral("usuario")).AsString());
    user.setId(id);
    user.setLongName(Cons.FieldByName(QStringLiteral("descripcion")).AsString());
    user.setMail(Cons.FieldByName(QStringLiteral("mail")).AsString());
    user.setPassword(StoredPassword::decode(Cons.FieldByName(QStringLiteral("passwrd")).AsString()));
    // Read while the row is still open, because ultima_fecha_pass looks at the current record of
    // `Cons`.
    user.setUltimaFechaPass(ultima_fecha_pass(sistema));
    Cons.Close();
}

QString UserCredentials::ultima_fecha_pass(int sistema)
{
    if (tiene_columna(Cons, QStringLiteral("ultimaFechaPass")))
        return Cons.FieldByName(QStringLiteral("ultimaFechaPass")).AsString();
    // On an older schema the database is raised to the level that adds the column, and this load
    // reports the far date.
    base_.actualizo_version(kNivelFechaPass, sistema);
    return kFechaSinColumna;
}

void UserCredentials::leo_grupos(int id, TSecurityUser &user)
{
    for (abro_consulta(Cons, {QStringLiteral("select * from SEG_GRUPO_USER"),
                     QStringLiteral("where id_usuario=") + QString::number(id),
                     QStringLiteral("order by id_grupo")});
         !Cons.Eof(); Cons.Next())
        user.Grupos.add(Cons.FieldByName(QStringLiteral("id_grupo")).AsInteger());
    Cons.Close();
}

// A last-password date that is not a date counts as the zero date: always expired.
void UserCredentials::aviso_vencimiento(const TSecurityUser &user, int sistema)
{
    abro_consulta(Cons, {QStringLiteral("select * from SEG_SISTEMAS where id=") + QString::number(sistema)});
    if (Cons.Eof())
        return;
    const bool caduca = Cons.FieldByName(QStringLiteral("cambiarPass")).AsInteger() == 1;
    const int dias = Cons.FieldByName(QStringLiteral("diasParaCambioPass")).AsInteger();
    Cons.Close();
    const TDateTime vence(TImpQuery::strYYYYMMDDtodate(user.UltimaFechaPass()).serial() + dias);
    // For example, a last change 20 days ago with 30 days allowed gives an expiry 10 days ahead,
    // so no message appears. A `dias` of 0 or less, or a cambiarPass other than 1, never warns.
    if (caduca && dias > 0 && TDateTime::today() >= vence) {
        mensaje_error(QStringLiteral("Plazo de Validez de la contraseña vencido. Por favor cambie "
                                     "su contraseña"));
    }
}

bool UserCredentials::loguea_usuario(const TSecurityUser &user, int sistema)
{
    // Administrators skip the program's group lookup.
    if (user.es_administrador())
        return true;
    bool habilitado = false;
    // The loop stops at the first group of the program that the user belongs to.
    for (abro_consulta(Cons, {QStringLiteral("select * from SEG_GRUPO_PROG"),
                     QStringLiteral("where id_programa=") + QString::number(sistema)});
         !Cons.Eof() && !habilitado; Cons.Next())
        habilitado = user.pertenece_grupo(Cons.FieldByName(QStringLiteral("id_grupo")).AsInteger());
    Cons.Close();
    return habilitado;
}
