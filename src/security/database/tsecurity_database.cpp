/*
 * Runs the start-up preparation of the SEG_* tables on the security database and the operations
 * that keep their rows in shape. preparo_base chooses the path. An unregistered executable gets
 * first creation; otherwise it migrates passwords, adds the administrator rows and runs schema
 * steps up to the current level, each recorded through the TSecureImp switch. Many statements run
 * tolerated, so an existing table or column does not stop start-up. Cons1 is a second query on the
 * same connection, used for the password updates.
 */
#include "tsecurity_database.h"

#include "installation_settings.h"
#include "legacy_password_cipher.h"
#include "mensajes.h"
#include "program_family.h"
#include "security_schema.h"
#include "record_sql.h"
#include "stored_password.h"
#include "tprogram.h"
#include "tsecure_imp.h"

#include <QFileInfo>

#include <utility>
#include <vector>

using namespace record_sql;

TSecurityDatabase::TSecurityDatabase(DBConn *seguridad, TSecureImp &interruptor)
    : Cons(seguridad, true), Cons1(seguridad, true), interruptor_(interruptor)
{
}

TSecurityDatabase::Resultado TSecurityDatabase::preparo_base(const QString &exePath,
                                                             int ultima_act, int &nivel)
{
    nivel = ultima_act;
    // An unregistered path means first preparation; it returns ReiniciarPrograma and skips every
    // later step.
    if (!programa_registrado(exePath))
        return creo_tablas_seguridad(exePath);
    // tiene_passwrd only checks that selecting passwrd succeeds, so a failing select is read as a
    // missing column.
    if (!tiene_passwrd())
        migro_passwords(LegacyPasswordCipher::installationKey());
    if (!existe_usuario_cero())
        creo_administrador();
    constexpr int kSistemaSinIdentificar = 0;
    // Steps are taken one level at a time: from level 3, actualizo_version runs steps 3, 4 and 5
    // and ends at 6. A negative level is left as it is.
    while (nivel >= 0 && nivel < SecuritySchema::kCurrentLevel)
        nivel = actualizo_version(nivel, kSistemaSinIdentificar);
    return Resultado::Lista;
}

bool TSecurityDatabase::programa_registrado(const QString &exePath)
{
    return Cons.openTolerated({QStringLiteral("select * from SEG_SISTEMAS where path=") +
                      Cons.StrQuoted(exePath)}) &&
           !Cons.Eof();
}

bool TSecurityDatabase::tiene_passwrd()
{
    return Cons.openTolerated({QStringLiteral("select passwrd from SEG_USUARIOS"), QStringLiteral("where id=0")});
}

bool TSecurityDatabase::existe_usuario_cero()
{
    return hay_filas(Cons, {QStringLiteral("select * from SEG_USUARIOS where id=0")});
}

void TSecurityDatabase::ejecuto_tolerando(const QStringList &sentencias)
{
    for (const QString &sentencia : sentencias)
        Cons.execTolerated({sentencia});
}

TSecurityDatabase::Resultado TSecurityDatabase::creo_tablas_seguridad(const QString &exePath)
{
    ejecuto_tolerando({SecuritySchema::createSistemas()});
    // ProgramFamily matches only the file name; the full path is set afterwards for the
    // SEG_SISTEMAS row.
    TProgram programa = ProgramFamily::doy_programa(QFileInfo(exePath).fileName());
    programa.path = exePath;
    registro_programa(programa);
    ejecuto_tolerando(SecuritySchema::createUserTables());
    // The administrator rows need SEG_USUARIOS, SEG_GRUPOS and SEG_GRUPO_USER, so they come after
    // createUserTables.
    creo_administrador();
    ejecuto_tolerando(SecuritySchema::createGrantTables());
    mensaje_informacion(QStringLiteral("Se ha inicializado la Seguridad - Reinicie el Programa"));
    return Resultado::ReiniciarPrograma;
}

bool TSecurityDatabase::registro_programa(const TProgram &programa)
{
    if (programa.id <= 0)
        return false;
    const bool registrado = Cons.openTolerated({QStringLiteral("SELECT * FROM SEG_SISTEMAS where id=%1 and path=%2")
                   .arg(programa.id)
                   .arg(Cons.StrQuoted(programa.path))});
    // The insert happens only when the select ran and found no matching row; a failing select
    // inserts nothing.
    if (registrado && Cons.Eof()) {
        Cons.execTolerated({QStringLiteral("insert into SEG_SISTEMAS (id,nombre,descripcion,path,control) "
                                  "values(%1,%2,%3,%4,1)")
                       .arg(programa.id)
                       .arg(Cons.StrQuoted(programa.nombre), Cons.StrQuoted(programa.descripcion),
                            Cons.StrQuoted(programa.path))});
    }
    return true;
}

void TSecurityDatabase::inserto_si_falta(const QString &consulta, const QString &insercion)
{
    if (!hay_filas(Cons, {consulta}))
        Cons.execTolerated({insercion});
}

void TSecurityDatabase::creo_administrador()
{
    // The first password is stored in the same Base64 form that salvo_password writes.
    const QString password = StoredPassword::encode(InstallationSettings::administratorFirstPassword());
    inserto_si_falta(QStringLiteral("select * from SEG_USUARIOS where id=0"),
                     QStringLiteral("insert into SEG_USUARIOS (id,usuario,passwrd,descripcion) "
                                    "values (0,'admin',%1,'Administrador')")
                         .arg(Cons.StrQuoted(password)));
    inserto_si_falta(QStringLiteral("select * from SEG_GRUPOS where id=0"),
                     QStringLiteral("insert into SEG_GRUPOS (id,nombre) values (0,'Administradores')"));
    inserto_si_falta(QStringLiteral("select * from SEG_GRUPO_USER where id_usuario=0 and id_grupo=0"),
                     QStringLiteral("insert into SEG_GRUPO_USER (id_usuario,id_grupo) values (0,0)"));
}

void TSecurityDatabase::migro_passwords(const QString &clave_encriptacion)
{
    // The statement is tolerated, so an existing column does not stop the migration.
    Cons.execTolerated({QStringLiteral("alter table SEG_USUARIOS add passwrd varchar(200)")});
    const LegacyPasswordCipher cipher(clave_encriptacion);
    std::vector<std::pair<int, QString>> convertidas;
    // All rows are read and their conversions collected first; the updates run on Cons1 after Cons
    // is closed, so the loop never writes into the result it is reading.
    for (abro(Cons, {QStringLiteral("select * from SEG_USUARIOS")}); !Cons.Eof(); Cons.Next()) {
        const TField passwd = Cons.FieldByName(QStringLiteral("passwd"));
        // A null legacy password, or one that is not Base64, gives no conversion, and that user's
        // passwrd is left untouched.
        const std::optional<QString> clara = passwd.IsNull() ? std::nullopt
                                                             : cipher.decipher(passwd.AsString());
        if (clara)
            convertidas.emplace_back(Cons.FieldByName(QStringLiteral("id")).AsInteger(),
                                     StoredPassword::encode(*clara));
    }
    Cons.Close();
    for (const auto &[id, almacenada] : convertidas)
        ejecuto(Cons1, {QStringLiteral("update SEG_USUARIOS set"),
                        QStringLiteral("passwrd=") + Cons1.StrQuoted(almacenada),
                        QStringLiteral("where id=%1").arg(id)});
}

int TSecurityDatabase::actualizo_version(int nivel, int sistema)
{
    if (nivel < 0 || nivel >= SecuritySchema::kCurrentLevel)
        return nivel;
    // Level 0 is the only step that uses the program id, to tag the existing task-component links;
    // its level record must succeed.
    if (nivel == 0) {
        asigno_sistema_a_componentes(sistema);
        interruptor_.grabo_nivel(SecuritySchema::recordLevel(1), false);
    } else {
        ejecuto_paso(nivel);
    }
    return nivel + 1;
}

void TSecurityDatabase::asigno_sistema_a_componentes(int sistema)
{
    // The links are assigned only when the column was just added; if the alter fails, the update
    // is skipped.
    if (Cons.execTolerated({SecuritySchema::addSistemaToTareaComp()}))
        Cons.execTolerated({SecuritySchema::assignSistemaToTareaComp(sistema)});
}

void TSecurityDatabase::ejecuto_paso(int nivel)
{
    const SecuritySchema::Step paso = SecuritySchema::stepFrom(nivel);
    for (const QStringList &sentencia : paso.statements)
        Cons.execTolerated(sentencia);
    // A failing statement of the step does not stop the others, and the level is recorded whatever
    // they did.
    interruptor_.grabo_nivel(paso.recordLevel, paso.recordMayFail);
}

void TSecurityDatabase::salvo_password(const QString &usuario, const QString &password)
{
    const QString almacenada = Cons.StrQuoted(StoredPassword::encode(password));
    const QString donde = QStringLiteral("where usuario=") + Cons.StrQuoted(usuario);
    // First tries to write both passwrd and the legacy passwd. On a table without passwd this
    // fails, and only passwrd is written, raising on an error.
    const bool ambas = Cons.execTolerated({QStringLiteral("update SEG_USUARIOS"), QStringLiteral("set passwrd=") + almacenada + QLatin1Char(','),
               QStringLiteral("passwd=") + almacenada, donde});
    if (!ambas)
        ejecuto(Cons, {QStringLiteral("update SEG_USUARIOS"), QStringLiteral("set passwrd=") + almacenada, donde});
}
