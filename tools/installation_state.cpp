/*
 * Builds the read-only report of an installation as a list of findings in a fixed order. The order
 * is the program's login, each database, each ODBC data source, each layout's tables, three
 * security findings and two settings files. Whether a database exists decides whether its layout
 * is inspected; for the first database, COTI, it also decides whether its security is. A missing
 * database makes these findings Missing without connecting to it. Layout and security checks open
 * their own connection to the database concerned, using the server login and password the object
 * holds. Callers address findings by index, so they rely on read's order.
 */
#include "installation_state.h"

#include "database_setup.h"
#include "ini_file.h"
#include "server_admin_connection.h"
#include "program_family.h"
#include "sql_script.h"
#include "system_data_sources.h"

namespace {

using State = InstallationFinding::State;

// A column the program's start-up upgrade adds to a table of a layout; its absence marks that
// layout Outdated.
struct UpgradedColumn
{
    const char *layout;
    const char *table;
    const char *column;
};

// Columns and tables the program's start-up upgrade adds, the last of each step.
constexpr UpgradedColumn upgradedColumns[] = {
    {"dua", "d0000012", "descripcionfactura"}, {"dua", "dua00004", "codcli"},
    {"dua", "dua00004", "numeral20"},          {"dua", "iclientes", "telefono"},
    {"aduana", "d0000010", "codigo"},          {"aduana", "ds000003", "codigo"},
};

int programId()
{
    return ProgramFamily::doy_programa(QStringLiteral("cotizaciones")).id;
}

// Names of the tables the layout's PostgreSQL scripts create, lower-cased before layout compares
// them with the server's table set.
QStringList layoutTables(const QString &dataDir, const QString &layout)
{
    QStringList tables;
    for (const QString &path :
         DatabaseSetup::layoutPaths(dataDir, layout, QStringLiteral("postgresql"))) {
        const SqlScript script = SqlScript::fromFile(path);
        for (const SqlStatement &statement : script.statements()) {
            if (!statement.createdTable().isEmpty())
                tables << statement.createdTable().toLower();
        }
    }
    return tables;
}

// Complete with no detail when complete holds; otherwise the given state and detail.
InstallationFinding finding(const QString &part, bool complete, State otherwise,
                            const QString &detail = {})
{
    return {part, complete ? State::Complete : otherwise, complete ? QString() : detail};
}

}  // namespace

InstallationState::InstallationState(const InstallationTarget &target, QString dataDir,
                                               QString serverPassword)
    : target_(target), dataDir_(std::move(dataDir)), serverPassword_(std::move(serverPassword))
{
}

QList<InstallationFinding> InstallationState::read(ServerAdminConnection &server) const
{
    QList<InstallationFinding> findings;
    findings << finding(QStringLiteral("Cuenta %1 del servidor")
                            .arg(QLatin1String(InstallationTarget::kProgramLogin)),
                        server.roleExists(QLatin1String(InstallationTarget::kProgramLogin)),
                        State::Missing);
    // Whether each database, in databases() order, exists; exists.first() is COTI because
    // databases() lists it first.
    QList<bool> exists;
    for (const InstallationTarget::Database &db : target_.databases()) {
        findings << database(server, db);
        exists << (findings.constLast().state == State::Complete);
    }
    for (const InstallationTarget::Database &db : target_.databases())
        findings << dataSource(db);
    for (qsizetype i = 0; i < target_.databases().size(); ++i)
        findings << layout(target_.databases().at(i), exists.at(i));
    // Adds three findings, so with four databases the list has 18 entries: login 0, databases 1 to
    // 4, data sources 5 to 8, layouts 9 to 12, security 13 to 15, settings 16 and 17.
    findings << security(exists.first());
    findings << settings(InstallationTarget::installationSettingsPath(),
                         QStringLiteral("Instalacion"), target_.installationKeys());
    findings << settings(InstallationTarget::mailSettingsPath(), QStringLiteral("COTIZACION"),
                         {QStringLiteral("html")});
    return findings;
}

InstallationFinding InstallationState::database(ServerAdminConnection &server,
                                                     const InstallationTarget::Database &db) const
{
    return finding(QStringLiteral("Base de datos %1 (%2)").arg(db.name, db.alias),
                   server.databaseExists(db.name), State::Missing);
}

InstallationFinding InstallationState::dataSource(const InstallationTarget::Database &db) const
{
    const SystemDataSources::State state =
        SystemDataSources::state(target_.dataSource(db));
    const QString part = QStringLiteral("Fuente de datos ODBC %1").arg(db.alias);
    // A data source naming another server or database is Outdated rather than Missing.
    if (state == SystemDataSources::State::Different)
        return {part, State::Outdated, QStringLiteral("apunta a otro servidor o base")};
    return finding(part, state == SystemDataSources::State::Same, State::Missing);
}

InstallationFinding InstallationState::layout(const InstallationTarget::Database &db,
                                                   bool exists) const
{
    const QString part = QStringLiteral("Estructura de %1 (base %2)").arg(db.alias, db.name);
    const QStringList wanted = layoutTables(dataDir_, db.layout);
    // A missing database needs every table, so the detail gives their count instead of their
    // names.
    if (!exists)
        return {part, State::Missing, QStringLiteral("%1 tablas").arg(wanted.size())};
    ServerAdminConnection server(target_.server, target_.port, target_.serverLogin, serverPassword_,
                          db.name);
    const QSet<QString> tables = server.tables();
    QStringList missing;
    for (const QString &table : wanted) {
        if (!tables.contains(table))
            missing << table;
    }
    // Missing tables take precedence; the upgraded columns are only checked once every table is
    // there.
    if (!missing.isEmpty())
        return {part, State::Missing, QStringLiteral("tablas: %1").arg(missing.join(u' '))};
    QStringList outdated;
    for (const UpgradedColumn &upgrade : upgradedColumns) {
        // Only the columns of this database's own layout are checked; the coti and contab layouts
        // have none listed, so they are Complete once their tables exist.
        if (db.layout == QLatin1String(upgrade.layout) &&
            !server.columnExists(QLatin1String(upgrade.table), QLatin1String(upgrade.column)))
            outdated << QStringLiteral("%1.%2").arg(QLatin1String(upgrade.table),
                                                    QLatin1String(upgrade.column));
    }
    return finding(part, outdated.isEmpty(), State::Outdated, outdated.join(u' '));
}

QList<InstallationFinding> InstallationState::security(bool exists) const
{
    const QString securityPart = QStringLiteral("Seguridad en COTI");
    const QString adminPart = QStringLiteral("Cuenta del administrador (admin)");
    const QString definitionPart = QStringLiteral("Definición de seguridad del programa");
    if (!exists)
        return {{securityPart, State::Missing, {}},
                {adminPart, State::Missing, {}},
                {definitionPart, State::Missing, {}}};
    ServerAdminConnection server(target_.server, target_.port, target_.serverLogin, serverPassword_,
                          target_.coti);
    const QSet<QString> tables = server.tables();
    // All four tables must exist before any query touches them; otherwise all three security
    // findings are Missing.
    const bool hasTables = tables.contains(QStringLiteral("secure_imp")) &&
                           tables.contains(QStringLiteral("seg_usuarios")) &&
                           tables.contains(QStringLiteral("seg_sistemas")) &&
                           tables.contains(QStringLiteral("seg_tareas"));
    // Only a row for the program's id at exactly the configured path counts; a row at another path
    // does not.
    const bool registered =
        hasTables && server.hasRows(QStringLiteral("select 1 from seg_sistemas where id = ? and "
                                                   "path = ?"),
                                    {programId(), target_.programPath});
    const bool switchedOn =
        hasTables && server.hasRows(QStringLiteral("select 1 from secure_imp where activa = 1"), {});
    // Security is complete only when the program is registered and the switch is on; the detail
    // names the path checked.
    return {finding(securityPart, registered && switchedOn, State::Missing,
                    QStringLiteral("programa %1").arg(target_.programPath)),
            finding(adminPart,
                    hasTables && server.hasRows(QStringLiteral("select 1 from seg_usuarios where "
                                                               "id = 0"),
                                                {}),
                    State::Missing),
            finding(definitionPart,
                    hasTables && server.hasRows(QStringLiteral("select 1 from seg_tareas where "
                                                               "sistema = ?"),
                                                {programId()}),
                    State::Missing)};
}

InstallationFinding InstallationState::settings(const QString &path, const QString &section,
                                                     const QStringList &keys) const
{
    QList<IniFile::Setting> settings;
    for (const QString &key : keys)
        settings.append({key, {}});
    const QStringList missing = IniFile::missingKeys(path, section, settings);
    const QString part = QStringLiteral("Configuración %1").arg(path);
    // Access is only judged once every key is present. Missing keys make the finding Missing;
    // present keys with another owner, group or mode make it Outdated. hasAccess raises SetupError
    // when the group does not exist.
    if (missing.isEmpty() && !IniFile::hasAccess(path, InstallationTarget::settingsAccess(target_.settingsGroup)))
        return {part, State::Outdated,
                QStringLiteral("dueño, grupo o permisos distintos de root, %1 y 0640")
                    .arg(target_.settingsGroup)};
    return finding(part, missing.isEmpty(), State::Missing, missing.join(QStringLiteral(", ")));
}
