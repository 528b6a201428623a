/*
 * Keeps the single-row secure_imp table of the data database. It creates the table when it is
 * missing, reads the switch, the security connection and the schema level, and writes the switch
 * and the level. All access goes through the one query Cons_datos, so each call replaces the
 * result the previous call left open.
 */
#include "tsecure_imp.h"

#include "installation_settings.h"
#include "record_sql.h"

using namespace record_sql;

namespace {

const QString kSelectSwitch = QStringLiteral("select * from secure_imp");

}  // namespace

TSecureImp::TSecureImp(DBConn *datos) : Cons_datos(datos, true) {}

bool TSecureImp::seguridad_esta_activada(const QString &alias)
{
    // A select that fails is treated as a missing table; a table with no rows reads as switched
    // off.
    if (Cons_datos.openTolerated({kSelectSwitch}))
        return !Cons_datos.Eof() && Cons_datos.FieldByName(QStringLiteral("activa")).AsInteger() == 1;
    creo_tabla(alias);
    return false;
}

void TSecureImp::creo_tabla(const QString &alias)
{
    ejecuto(Cons_datos, {QStringLiteral("create table secure_imp (activa integer, alias "
                                        "varchar(100), username varchar(100), passwd "
                                        "varchar(100))")});
    // The new row is switched off, names the given alias, and takes its password from the
    // installation settings.
    ejecuto(Cons_datos,
            {QStringLiteral("insert into secure_imp (activa,alias,username,passwd) values (0,%1,%2,%3)")
                 .arg(texto_sql(alias), texto_sql(QStringLiteral("sysdba")),
                      texto_sql(InstallationSettings::securitySwitchPassword()))});
}

int TSecureImp::leo_config_seguridad(TSegParams &params)
{
    params = {};
    abro(Cons_datos, {kSelectSwitch});
    if (!Cons_datos.Eof()) {
        params.AliasName = Cons_datos.FieldByName(QStringLiteral("alias")).AsString();
        params.UserName = Cons_datos.FieldByName(QStringLiteral("username")).AsString();
        params.Password = Cons_datos.FieldByName(QStringLiteral("passwd")).AsString();
    }
    return leo_nivel();
}

int TSecureImp::leo_nivel()
{
    // When act cannot be read, the column is added and set to 0 in every row, so the next call
    // finds it.
    if (Cons_datos.openTolerated({QStringLiteral("select act from secure_imp")}))
        return Cons_datos.Eof() ? 0 : Cons_datos.FieldByName(QStringLiteral("act")).AsInteger();
    ejecuto(Cons_datos, {QStringLiteral("alter table secure_imp add act integer")});
    ejecuto(Cons_datos, {QStringLiteral("update secure_imp set act=0")});
    return 0;
}

void TSecureImp::grabo_activa(bool activa)
{
    ejecuto(Cons_datos, {QStringLiteral("update secure_imp"),
                         activa ? QStringLiteral("set activa=1") : QStringLiteral("set activa=0")});
}

bool TSecureImp::grabo_nivel(const QString &sentencia, bool puede_fallar)
{
    // A tolerated failure returns false instead of raising; otherwise ejecuto raises on an error,
    // so true means the statement ran.
    if (puede_fallar)
        return Cons_datos.execTolerated({sentencia});
    ejecuto(Cons_datos, {sentencia});
    return true;
}
