/*
 * Runs the administrator's two commands on a shared installation. check prints each finding of
 * InstallationState. setUp reads the findings, creates only what they report as incomplete, reads
 * them again and reports. setUp's order matters: the server login and databases come first, then
 * the data sources, then the tables, upgrade and security, reached through those data sources as
 * the program's login. The settings files holding the program's password are written last.
 */
#include "office_installation.h"

#include "database_setup.h"
#include "dbconn.h"
#include "ini_file.h"
#include "installation_state.h"
#include "objetos_globales.h"
#include "server_admin_connection.h"
#include "program_family.h"
#include "random_secret.h"
#include "secret_source.h"
#include "security_definition_setup.h"
#include "security_installation.h"
#include "settings_store.h"
#include "setup_error.h"
#include "system_data_sources.h"
#include "tdbparameters.h"

#include <QTextStream>

#include <memory>

namespace {

using State = InstallationFinding::State;

constexpr int kSecretBytes = 32;
constexpr int kProgramPasswordBytes = 24;

// The parts in the order InstallationState gives them.
constexpr qsizetype kLoginPart = 0;
// With four databases and read's order these give login 0, databases 1 to 4, security 13,
// administrator 14 and definition 15.
constexpr qsizetype kFirstDatabasePart = 1;
constexpr qsizetype kAdministratorPart = 14;
constexpr qsizetype kDefinitionPart = 15;

const QString programLogin = QLatin1String(InstallationTarget::kProgramLogin);

QString stateWord(State state)
{
    // Only called for incomplete findings, so anything but Missing reads as outdated.
    return state == State::Missing ? QStringLiteral("falta") : QStringLiteral("desactualizada");
}

// Connects through the ODBC data source as the program's login, raising SetupError with the
// connection's error on failure. unique_ptr keeps each DBConn at a fixed address while the vector
// in prepareDatabases grows.
std::unique_ptr<DBConn> connectAs(const QString &alias, const QString &password)
{
    auto db = std::make_unique<DBConn>();
    TDBParameters parameters;
    parameters.Alias = alias;
    parameters.Username = programLogin;
    parameters.Password = password;
    if (!db->Connect(parameters, QString()))
        throw SetupError(QStringLiteral("No se pudo conectar con la fuente de datos %1 como %2: %3")
                             .arg(alias, programLogin, db->lastError()));
    return db;
}

}  // namespace

OfficeInstallation::OfficeInstallation(InstallationTarget target, QString dataDir)
    : target_(std::move(target)), dataDir_(std::move(dataDir))
{
}

QString OfficeInstallation::serverPassword() const
{
    return SecretSource(target_.serverPasswordFile, "COTIZACIONES_CLAVE_SERVIDOR",
                        QStringLiteral("Contraseña de %1 en el servidor").arg(target_.serverLogin))
        .read();
}

QString OfficeInstallation::administratorPassword() const
{
    return SecretSource(target_.administratorPasswordFile, "COTIZACIONES_CLAVE_ADMIN",
                        QStringLiteral("Contraseña del administrador de la seguridad (admin)"))
        .read();
}

// The installation's own, when it has one; else the server's when the administrator logs in as
// the program's login; else the one given; else a new one, which only a new login can take.
QString OfficeInstallation::programPassword(bool loginExists, const QString &serverPassword) const
{
    const QString stored = leo_ini(InstallationTarget::installationSettingsPath(),
                                   QStringLiteral("Instalacion"),
                                   QStringLiteral("DatabaseAdminPassword"));
    // The stored password wins, so repeated runs keep the one already written to cotizaciones.ini.
    if (!stored.isEmpty())
        return stored;
    if (target_.serverLogin == programLogin)
        return serverPassword;
    const SecretSource given(target_.programPasswordFile, "COTIZACIONES_CLAVE_PROGRAMA",
                             QStringLiteral("Contraseña de %1").arg(programLogin));
    if (given.given() || loginExists) {
        if (!given.given())
            throw SetupError(QStringLiteral("La cuenta %1 ya existe en el servidor: indique su "
                                            "contraseña con --clave-programa-archivo o "
                                            "COTIZACIONES_CLAVE_PROGRAMA")
                                 .arg(programLogin));
        return given.read();
    }
    return randomHexSecret(kProgramPasswordBytes);
}

bool OfficeInstallation::check(QTextStream &out)
{
    const QString password = serverPassword();
    ServerAdminConnection server(target_.server, target_.port, target_.serverLogin, password);
    bool complete = true;
    for (const InstallationFinding &finding :
         InstallationState(target_, dataDir_, password).read(server)) {
        // One incomplete part fails the whole check, but every part is still printed, for example
        // "Base de datos cotizaciones (COTI): falta".
        complete = complete && finding.state == State::Complete;
        out << finding.part << ": "
            << (finding.state == State::Complete ? QStringLiteral("completa")
                                                 : stateWord(finding.state))
            << (finding.detail.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(finding.detail))
            << '\n';
    }
    out << (complete ? QStringLiteral("La instalación está completa.")
                     : QStringLiteral("A la instalación le faltan partes; cotizaciones-admin sin "
                                      "--check las agrega."))
        << '\n';
    return complete;
}

void OfficeInstallation::setUp(QTextStream &out)
{
    // Checked first, so a missing group stops the set-up before anything on the server changes.
    IniFile::requireGroup(target_.settingsGroup);
    const QString password = serverPassword();
    ServerAdminConnection server(target_.server, target_.port, target_.serverLogin, password);
    const InstallationState installation(target_, dataDir_, password);
    const QList<InstallationFinding> before = installation.read(server);
    const bool administratorMissing = before.at(kAdministratorPart).state != State::Complete;
    const bool loginExists = before.at(kLoginPart).state == State::Complete;
    const QString program = programPassword(loginExists, password);
    // The temporary connection is opened and dropped at once; only opening it with the chosen
    // password matters.
    if (loginExists)  // the program's login must take its password before anything changes
        ServerAdminConnection(target_.server, target_.port, programLogin, program);
    // The administrator's password is only asked for when that account has yet to be created.
    const QString administrator = administratorMissing ? administratorPassword() : QString();

    createServerParts(server, password, before, program);
    writeDataSources();
    const QString definition = prepareDatabases(program, administratorMissing, administrator);
    writeSettings(program);

    // Read again after the changes; report compares it with before, index by index.
    const QList<InstallationFinding> after = installation.read(server);
    report(out, before, after);
    // A load that returns text for a definition already complete means the definition changed,
    // which before alone would not show.
    const bool definitionUpdated =
        !definition.isEmpty() && before.at(kDefinitionPart).state == State::Complete;
    bool changed = definitionUpdated;
    for (const InstallationFinding &finding : before)
        changed = changed || finding.state != State::Complete;
    if (definitionUpdated)
        out << before.at(kDefinitionPart).part << ": actualizada\n";
    out << (changed ? QStringLiteral("Instalación completa.")
                    : QStringLiteral("Nada cambió: la instalación ya estaba completa."))
        << '\n';
}

void OfficeInstallation::createServerParts(ServerAdminConnection &server, const QString &serverPassword,
                                           const QList<InstallationFinding> &before,
                                           const QString &programPassword)
{
    if (before.at(kLoginPart).state != State::Complete)
        server.createRole(programLogin, programPassword);
    const QList<InstallationTarget::Database> databases = target_.databases();
    for (qsizetype i = 0; i < databases.size(); ++i) {
        const QString &name = databases.at(i).name;
        // kFirstDatabasePart + i matches the database findings because both follow databases()
        // order.
        if (before.at(kFirstDatabasePart + i).state != State::Complete) {
            server.createDatabase(name, programLogin);
            continue;
        }
        // An existing database gets its own connection, as the server login, to grant its schema
        // to the program's login.
        ServerAdminConnection(target_.server, target_.port, target_.serverLogin, serverPassword, name)
            .grantSchema(programLogin);
    }
}

void OfficeInstallation::writeDataSources()
{
    for (const InstallationTarget::Database &db : target_.databases())
        SystemDataSources::ensure(target_.dataSource(db));
}

// Tables, the program's own upgrade, the security and its definition; what the definition's
// load did (empty when it was there already).
QString OfficeInstallation::prepareDatabases(const QString &programPassword,
                                             bool administratorMissing,
                                             const QString &administratorPassword)
{
    std::vector<std::unique_ptr<DBConn>> connections;
    for (const InstallationTarget::Database &db : target_.databases()) {
        connections.push_back(connectAs(db.alias, programPassword));
        DatabaseSetup(*connections.back(), dataDir_).run(db.layout, false);
    }
    // Index 0 is COTI, then DUA, CONTAB and ADUANA, as databases() lists them.
    DBConn &coti = *connections.at(0);
    {
        // The block ends the upgrade object's life before the security steps run on the same COTI
        // connection.
        ObjetosGlobales upgrade;
        upgrade.creo(&coti, connections.at(1).get(), connections.at(2).get(),
                     connections.at(3).get());
    }
    SecurityInstallation security(coti, QStringLiteral("COTI"));
    security.prepare(target_.programPath);
    // Only a newly created administrator gets a password; an existing one keeps its own.
    if (administratorMissing)
        security.setAdministratorPassword(administratorPassword);
    return SecurityDefinitionSetup::load(
        coti, SecurityDefinitionSetup::defaultPath(dataDir_),
        ProgramFamily::doy_programa(QStringLiteral("cotizaciones")).id);
}

void OfficeInstallation::writeSettings(const QString &programPassword)
{
    const IniFile::Access access = InstallationTarget::settingsAccess(target_.settingsGroup);
    // A new random secret is offered on every run, but addMissing writes it only when the key is
    // missing, so an existing secret, like an existing password, is kept.
    QList<IniFile::Setting> installation{
        {QStringLiteral("DatabaseAdminPassword"), programPassword},
        {QStringLiteral("RespuestasSecreto"), randomHexSecret(kSecretBytes)}};
    for (const auto &[key, value] : target_.office)
        installation.append({key, value});
    IniFile::addMissing(InstallationTarget::installationSettingsPath(),
                        QStringLiteral("Instalacion"), installation, access);
    IniFile::addMissing(InstallationTarget::mailSettingsPath(), QStringLiteral("COTIZACION"),
                        {{QStringLiteral("html"), target_.templatesDir}}, access);
    // Access is repaired separately because addMissing does not rewrite a file that lacks nothing,
    // which would leave an old mode or group in place.
    for (const QString &path : {InstallationTarget::installationSettingsPath(),
                                InstallationTarget::mailSettingsPath()}) {
        if (!IniFile::hasAccess(path, access))
            IniFile::setAccess(path, access);
    }
}

void OfficeInstallation::report(QTextStream &out, const QList<InstallationFinding> &before,
                                const QList<InstallationFinding> &after)
{
    QStringList incomplete;
    for (qsizetype i = 0; i < before.size(); ++i) {
        const InstallationFinding &was = before.at(i);
        const InstallationFinding &now = after.at(i);
        // The failure message uses each part's state after the changes, while each printed word
        // uses its state before.
        if (now.state != State::Complete)
            incomplete << QStringLiteral("%1 (%2)").arg(now.part, now.detail);
        const QString word = was.state == State::Complete  ? QStringLiteral("ya existía")
                             : was.state == State::Missing ? QStringLiteral("creada")
                                                           : QStringLiteral("actualizada");
        out << was.part << ": " << word << '\n';
    }
    // Every part's line is printed before raising, so the output shows what was done even when the
    // set-up fails.
    if (!incomplete.isEmpty())
        throw SetupError(QStringLiteral("Quedaron partes incompletas: %1")
                             .arg(incomplete.join(QStringLiteral("; "))));
}
