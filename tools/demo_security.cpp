/*
 * Fills one data source with the demo's security. SecurityInstallation first prepares the tables
 * and registers the program. Then the three demo groups and five demo users are saved, and the
 * program is granted to the groups marked as using it. Groups must be saved first and in array
 * order, because users and grants refer to them by the ids 1 to 3 that this order is taken to
 * yield. loadRoles is a separate step that adds the roles from a definition file.
 */
#include "demo_security.h"

#include "alias_connection.h"
#include "dbconn.h"
#include "program_family.h"
#include "security_definition_setup.h"
#include "security_installation.h"
#include "setup_error.h"
#include "stored_password.h"
#include "tgrupo.h"
#include "timpquery.h"
#include "tprograma.h"
#include "tusuario.h"

#include <iterator>

namespace {

// One demo group; usa_el_programa decides whether grantProgram gives it the program.
struct DemoGroup
{
    const char *nombre;
    const char *descripcion;
    bool usa_el_programa;
};

// Groups 1 to 3, in id order.
constexpr DemoGroup demoGroups[] = {
    {"Cotizadores", "Preparan las cotizaciones", true},
    {"Gerencia", "Aprueban las cotizaciones", true},
    {"Operaciones", "Despacho de mercaderías", false},
};

void addGroups(DBConn &db)
{
    for (const DemoGroup &entry : demoGroups) {
        TGrupo grupo(&db);
        grupo.Nombre = QString::fromUtf8(entry.nombre);
        grupo.descripcion = QString::fromUtf8(entry.descripcion);
        grupo.Salvo();
    }
}

// Each user gets the stored form of its password and exactly one group, by the id its entry names.
void addUsers(DBConn &db)
{
    for (const DemoSecurity::Usuario &entry : DemoSecurity::usuarios) {
        Tusuario usuario(&db);
        usuario.inicializar();
        usuario.usuario = QString::fromUtf8(entry.login);
        usuario.password = StoredPassword::encode(QString::fromUtf8(entry.password));
        usuario.nombre = QString::fromUtf8(entry.nombre);
        usuario.mail = QString::fromUtf8(entry.mail);
        usuario.grupos.add().grupo = entry.grupo;
        usuario.salvo();
    }
}

// Loads the just-registered program by id and path, then adds each group that uses it; with the
// table as given, ids 1 and 2 are granted and 3 is not.
void grantProgram(DBConn &db, const TProgram &program)
{
    TPrograma programa(&db);
    if (!programa.CargarPorID(program.id, program.path))
        throw SetupError(QStringLiteral("the program %1 could not be registered").arg(program.nombre));
    for (int grupo = 1; grupo <= int(std::size(demoGroups)); ++grupo) {
        if (demoGroups[grupo - 1].usa_el_programa)
            programa.Grupos.add().id = grupo;
    }
    programa.Salvo();
}

}  // namespace

const DemoSecurity::Usuario DemoSecurity::usuarios[5] = {
    {"mrodriguez", "cotiza-mr", "Martín Rodríguez", "martin.rodriguez@despachosdelplata.example", 1},
    {"lfernandez", "cotiza-lf", "Lucía Fernández", "lucia.fernandez@despachosdelplata.example", 1},
    {"cpereira", "gerencia-cp", "Carlos Pereira", "carlos.pereira@despachosdelplata.example", 2},
    {"asosa", "gerencia-as", "Ana Sosa", "ana.sosa@despachosdelplata.example", 2},
    {"dmartinez", "opera-dm", "Diego Martínez", "diego.martinez@despachosdelplata.example", 3},
};

void DemoSecurity::prepare(const QString &alias, const QString &programPath)
{
    DBConn db;
    connectToAlias(db, alias);
    // Must come first: it creates the tables the groups, users and grants are saved into, and
    // yields the program's id and path.
    const TProgram program = SecurityInstallation(db, alias).prepare(programPath);
    addGroups(db);
    addUsers(db);
    grantProgram(db, program);
}

QString DemoSecurity::loadRoles(const QString &alias, const QString &definitionPath)
{
    DBConn db;
    connectToAlias(db, alias);
    return SecurityDefinitionSetup::load(
        db, definitionPath, ProgramFamily::doy_programa(QStringLiteral("cotizaciones")).id);
}
