/*
 * Prepares the security tables in the same database connection as the quotation data. prepare
 * turns the security switch on when it is off, reads the configured level, creates the security
 * tables, registers the program found from the executable's file name with its full path, creates
 * the administrator and brings the database to that level. setAdministratorPassword stores the
 * "admin" password through TSecurityDatabase.
 */
#include "security_installation.h"

#include "program_family.h"
#include "security_schema.h"
#include "timpquery.h"
#include "tsecure_imp.h"
#include "tsecurity_database.h"

#include <QFileInfo>

namespace {

void createTables(DBConn &db)
{
    TImpQuery query(&db);
    QStringList statements{SecuritySchema::createSistemas()};
    statements << SecuritySchema::createUserTables() << SecuritySchema::createGrantTables();
    for (const QString &statement : statements)
        query.execTolerated({statement});
}

}  // namespace

SecurityInstallation::SecurityInstallation(DBConn &db, QString alias)
    : db_(db), alias_(std::move(alias))
{
}

TProgram SecurityInstallation::prepare(const QString &programPath)
{
    TSecureImp interruptor(&db_);
    // grabo_activa is only called when the alias does not already have security turned on.
    if (!interruptor.seguridad_esta_activada(alias_))
        interruptor.grabo_activa(true);
    TSegParams params;
    // The level read from the configuration is passed to preparo_base as both of its level
    // arguments.
    int nivel = interruptor.leo_config_seguridad(params);

    createTables(db_);
    // The program is looked up by the executable's file name only, and its path is then replaced
    // with the full path it was given.
    TProgram program = ProgramFamily::doy_programa(QFileInfo(programPath).fileName());
    program.path = programPath;
    TSecurityDatabase base(&db_, interruptor);
    base.registro_programa(program);
    base.creo_administrador();
    base.preparo_base(programPath, nivel, nivel);
    return program;
}

void SecurityInstallation::setAdministratorPassword(const QString &password)
{
    TSecureImp interruptor(&db_);
    TSecurityDatabase(&db_, interruptor).salvo_password(QStringLiteral("admin"), password);
}
