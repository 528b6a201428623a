/*
 * Builds a self-contained demo installation in one folder: SQLite data sources in its own
 * odbc.ini, settings, copied templates, databases with demo rows, security, and a shell file
 * setting the environment. create() treats the presence of demo.env as the mark of an existing
 * demo. Only a fresh folder gets the ODBC file, system settings, templates, databases and
 * security, while roles, the answer-loop settings and demo.env are brought up to date on every
 * run. useInstallation() runs before any database step, which reaches the data sources and
 * settings through the two variables it sets. messages_ collects the lines reported for each step.
 */
#include "demo_installation.h"

#include "database_setup.h"
#include "demo_currencies.h"
#include "demo_security.h"
#include "ini_file.h"
#include "random_secret.h"
#include "security_definition_setup.h"
#include "setup_error.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace {

struct DemoDatabase
{
    const char *alias;
    const char *database;
};

// CONTAB is not a data source of its own: its tables go into the DUA database.
constexpr DemoDatabase demoDatabases[] = {
    {"COTI", "coti"}, {"DUA", "dua"}, {"DUA", "contab"}, {"ADUANA", "aduana"}};
// Three data sources with one SQLite file each; the four databases of demoDatabases map onto them.
constexpr const char *dataSources[] = {"COTI", "DUA", "ADUANA"};
// The security tables live in the quotation database.
constexpr const char *securityAlias = "COTI";

// Wraps text in single quotes for a POSIX shell, turning each ' into '\'' so the quote closes, is
// escaped and reopens. For example, it's becomes 'it'\''s'.
QString shellQuoted(const QString &text)
{
    QString escaped = text;
    escaped.replace(QLatin1Char('\''), QLatin1String("'\\''"));
    return QLatin1Char('\'') + escaped + QLatin1Char('\'');
}

}  // namespace

DemoInstallation::DemoInstallation(const QString &directory, QString sourceDir)
    : dir_(QDir(directory).absolutePath()), sourceDir_(std::move(sourceDir))
{
}

bool DemoInstallation::create()
{
    messages_.clear();
    // demo.env is written last, so a run that fails before the end leaves no demo.env, and the
    // next run treats the folder as fresh again.
    const bool fresh = !QFileInfo::exists(envFilePath());
    if (fresh) {
        writeOdbcIni();
        writeSystemSettings();
        copyTemplates();
    }
    useInstallation();
    if (fresh) {
        loadDatabases();
        prepareSecurity();
    }
    loadRoles();
    writeAnswerLoopSettings();
    writeEnvFile();
    return fresh;
}

QString DemoInstallation::odbcIniPath() const
{
    return dir_.filePath(QStringLiteral("odbc.ini"));
}

QString DemoInstallation::settingsRoot() const
{
    return dir_.filePath(QStringLiteral("settings"));
}

QString DemoInstallation::templatesPath() const
{
    return dir_.filePath(QStringLiteral("templates"));
}

QString DemoInstallation::envFilePath() const
{
    return dir_.filePath(QStringLiteral("demo.env"));
}

QString DemoInstallation::databaseFile(const QString &alias) const
{
    // Aliases map to lower-case file names, for example COTI to data/coti.db.
    return dir_.filePath(QStringLiteral("data/%1.db").arg(alias.toLower()));
}

void DemoInstallation::writeOdbcIni() const
{
    IniFile::makePath(dir_.filePath(QStringLiteral("data")));
    QString text;
    for (const char *alias : dataSources)
        text += QStringLiteral("[%1]\nDriver=SQLite3\nDatabase=%2\nTimeout=5000\n\n")
                    .arg(QLatin1String(alias), databaseFile(QLatin1String(alias)));
    IniFile::writeText(odbcIniPath(), text);
}

void DemoInstallation::writeSystemSettings() const
{
    // Only the template folder is written to system/DUA.ini here; writeAnswerLoopSettings adds the
    // mail keys to the same file afterwards.
    IniFile::writeText(QDir(settingsRoot()).filePath(QStringLiteral("system/DUA.ini")),
                  QStringLiteral("[COTIZACION]\nhtml=%1\n").arg(templatesPath()));
}

// The demo mails through its own mail catcher and answers through its own answer service, both
// on 127.0.0.1, and names its office on its documents. Only settings that are missing are added,
// so an older demo gains them and the secret of links already mailed stays; the installation's
// file is its owner's alone.
void DemoInstallation::writeAnswerLoopSettings()
{
    const QDir system(QDir(settingsRoot()).filePath(QStringLiteral("system")));
    // addMissing returns the keys it added, so the message below lists only what this run wrote,
    // and nothing is reported when both lists are empty.
    QStringList added = IniFile::addMissing(system.filePath(QStringLiteral("DUA.ini")), QStringLiteral("COTIZACION"),
                       {{QStringLiteral("HOST"), QStringLiteral("127.0.0.1")},
                        {QStringLiteral("Port"), QString::number(kMailPort)},
                        {QStringLiteral("Login"), QStringLiteral("0")},
                        {QStringLiteral("Remitente"),
                         QStringLiteral("cotizaciones@despachosdelplata.example")}});
    const QString installation = system.filePath(QStringLiteral("cotizaciones.ini"));
    added += IniFile::addMissing(installation, QStringLiteral("Instalacion"),
                       {{QStringLiteral("RespuestasSecreto"), randomHexSecret(32)},
                        {QStringLiteral("RespuestasDireccion"), QStringLiteral("127.0.0.1")},
                        {QStringLiteral("RespuestasPuerto"), QString::number(kAnswerPort)},
                        {QStringLiteral("ApprovalAnswerUrl"),
                         QStringLiteral("http://127.0.0.1:%1/respuesta").arg(kAnswerPort)},
                        {QStringLiteral("OficinaNombre"), QStringLiteral("Despachos del Plata")},
                        {QStringLiteral("OficinaDireccion"),
                         QStringLiteral("Rincón 487, oficina 301, Montevideo")},
                        {QStringLiteral("OficinaCuit"), QStringLiteral("21 456789 0012")},
                        {QStringLiteral("OficinaTelefono"), QStringLiteral("+598 2915 0000")},
                        {QStringLiteral("OficinaCorreo"),
                         QStringLiteral("cotizaciones@despachosdelplata.example")}},
                       {QFileDevice::ReadOwner | QFileDevice::WriteOwner, {}});
    if (!added.isEmpty())
        messages_ << QStringLiteral("settings added: %1").arg(added.join(QStringLiteral(", ")));
}

void DemoInstallation::copyTemplates() const
{
    const QDir target(templatesPath());
    // An existing templates folder is kept as it is, without comparing its files with the source.
    if (target.exists())
        return;
    IniFile::makePath(target.path());
    const QDir source(QDir(sourceDir_).filePath(QStringLiteral("templates")));
    QDirIterator files(source.path(), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        // Each file keeps its path relative to the source folder, and subfolders are created as
        // needed. A failed QFile::copy, which includes a target file that already exists, stops
        // the set-up.
        const QString copy = target.filePath(source.relativeFilePath(file));
        IniFile::makePath(QFileInfo(copy).absolutePath());
        if (!QFile::copy(file, copy))
            throw SetupError(QStringLiteral("cannot copy %1 to %2").arg(file, copy));
    }
}

// The set-up reaches the installation's data sources and settings, as the program will.
void DemoInstallation::useInstallation() const
{
    qputenv("ODBCINI", QFile::encodeName(odbcIniPath()));
    qputenv("QUORVANTA_ROOT", QFile::encodeName(settingsRoot()));
}

void DemoInstallation::loadDatabases()
{
    for (const DemoDatabase &entry : demoDatabases) {
        const QString alias = QLatin1String(entry.alias);
        const QString database = QLatin1String(entry.database);
        // Demo rows are always requested. CONTAB's tables go through the DUA data source, so that
        // database receives two layouts, each in its own run and transaction.
        const SetupReport report = DatabaseSetup::runOnAlias(alias, database, true, sourceDir_);
        messages_ << QStringLiteral("%1 (%2): %3").arg(alias, database, report.summary());
    }
    // Runs after the ADUANA set-up, so its updates apply to whatever currency rows that set-up
    // left.
    DemoCurrencies::prepare(QStringLiteral("ADUANA"));
    messages_ << QStringLiteral("ADUANA (currencies): signs of the quoted currencies, invoicing currencies");
}

// The program is registered at the path it will run from.
void DemoInstallation::prepareSecurity()
{
    const QFileInfo program(QStringLiteral(QM_PROGRAM_PATH));
    // When the program file exists, its canonical path with links resolved is registered;
    // otherwise the absolute form of the build-time path is used.
    const QString path =
        program.exists() ? program.canonicalFilePath() : program.absoluteFilePath();
    DemoSecurity::prepare(QLatin1String(securityAlias), path);
    // The user count is the size of DemoSecurity::usuarios, not a count read back from the
    // database.
    messages_ << QStringLiteral("%1 (security): switch on, %2 users, program %3")
                     .arg(QLatin1String(securityAlias))
                     .arg(std::size(DemoSecurity::usuarios))
                     .arg(path);
}

// Also for an older demo: its groups gain the roles they lack, and grants an administrator
// changed are kept.
void DemoInstallation::loadRoles()
{
    // Runs on every create(), fresh or not; an empty result adds no message.
    const QString loaded = DemoSecurity::loadRoles(
        QLatin1String(securityAlias), SecurityDefinitionSetup::defaultPath(sourceDir_));
    if (!loaded.isEmpty())
        messages_ << QStringLiteral("%1 (security): %2").arg(QLatin1String(securityAlias), loaded);
}

QString DemoInstallation::mailPath() const
{
    return dir_.filePath(QStringLiteral("correo"));
}

// Rewritten only when it changes, for an older demo.
void DemoInstallation::writeEnvFile() const
{
    // Only ODBCINI and the settings root are exported; the mail port and folder are plain shell
    // variables. Paths are shell-quoted, so spaces or quotes in the folder survive sourcing.
    const QString text = QStringLiteral("export ODBCINI=%1\nexport QUORVANTA_ROOT=%2\n"
                                        "QM_DEMO_MAIL_PORT=%3\nQM_DEMO_MAIL_DIR=%4\n")
                             .arg(shellQuoted(odbcIniPath()), shellQuoted(settingsRoot()))
                             .arg(kMailPort)
                             .arg(shellQuoted(mailPath()));
    QFile current(envFilePath());
    // A missing or unreadable file, or any byte difference from the new text, leads to a rewrite.
    if (!current.open(QIODevice::ReadOnly | QIODevice::Text) || current.readAll() != text.toUtf8())
        IniFile::writeText(envFilePath(), text);
}
