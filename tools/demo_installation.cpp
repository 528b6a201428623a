#include "demo_installation.h"

#include "database_setup.h"
#include "demo_currencies.h"
#include "demo_security.h"
#include "setup_error.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

namespace {

struct DemoDatabase
{
    const char *alias;
    const char *database;
};

// CONTAB is not a data source of its own: its tables go into the DUA database.
constexpr DemoDatabase demoDatabases[] = {
    {"COTI", "coti"}, {"DUA", "dua"}, {"DUA", "contab"}, {"ADUANA", "aduana"}};
constexpr const char *dataSources[] = {"COTI", "DUA", "ADUANA"};
// The security tables live in the quotation database.
constexpr const char *securityAlias = "COTI";

void makePath(const QString &path)
{
    if (!QDir().mkpath(path))
        throw SetupError(QStringLiteral("cannot create the folder %1").arg(path));
}

void writeTextFile(const QString &path, const QString &text)
{
    makePath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text) ||
        file.write(text.toUtf8()) < 0 || !file.flush())
        throw SetupError(QStringLiteral("cannot write %1: %2").arg(path, file.errorString()));
}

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
    if (QFileInfo::exists(envFilePath()))
        return false;
    writeOdbcIni();
    writeSystemSettings();
    copyTemplates();
    loadDatabases();
    prepareSecurity();
    writeEnvFile();
    return true;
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
    return dir_.filePath(QStringLiteral("data/%1.db").arg(alias.toLower()));
}

void DemoInstallation::writeOdbcIni() const
{
    makePath(dir_.filePath(QStringLiteral("data")));
    QString text;
    for (const char *alias : dataSources)
        text += QStringLiteral("[%1]\nDriver=SQLite3\nDatabase=%2\nTimeout=5000\n\n")
                    .arg(QLatin1String(alias), databaseFile(QLatin1String(alias)));
    writeTextFile(odbcIniPath(), text);
}

void DemoInstallation::writeSystemSettings() const
{
    writeTextFile(QDir(settingsRoot()).filePath(QStringLiteral("system/DUA.ini")),
                  QStringLiteral("[COTIZACION]\nhtml=%1\n").arg(templatesPath()));
    writeInstallationSecret();
}

// The demo's own secret of the answer links, made once so that links already mailed keep
// working; the file is its owner's alone.
void DemoInstallation::writeInstallationSecret() const
{
    const QString path = QDir(settingsRoot()).filePath(QStringLiteral("system/cotizaciones.ini"));
    if (QFile::exists(path))
        return;
    QByteArray secret(32, Qt::Uninitialized);
    QRandomGenerator::system()->generate(secret.begin(), secret.end());
    writeTextFile(path, QStringLiteral("[Instalacion]\nRespuestasSecreto=%1\n")
                            .arg(QString::fromLatin1(secret.toHex())));
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

void DemoInstallation::copyTemplates() const
{
    const QDir target(templatesPath());
    if (target.exists())
        return;
    makePath(target.path());
    const QDir source(QDir(sourceDir_).filePath(QStringLiteral("templates")));
    QDirIterator files(source.path(), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        const QString copy = target.filePath(source.relativeFilePath(file));
        makePath(QFileInfo(copy).absolutePath());
        if (!QFile::copy(file, copy))
            throw SetupError(QStringLiteral("cannot copy %1 to %2").arg(file, copy));
    }
}

void DemoInstallation::loadDatabases()
{
    qputenv("ODBCINI", QFile::encodeName(odbcIniPath()));
    qputenv("QUORVANTA_ROOT", QFile::encodeName(settingsRoot()));
    for (const DemoDatabase &entry : demoDatabases) {
        const QString alias = QLatin1String(entry.alias);
        const QString database = QLatin1String(entry.database);
        const SetupReport report = DatabaseSetup::runOnAlias(alias, database, true, sourceDir_);
        messages_ << QStringLiteral("%1 (%2): %3").arg(alias, database, report.summary());
    }
    DemoCurrencies::prepare(QStringLiteral("ADUANA"));
    messages_ << QStringLiteral("ADUANA (currencies): signs of the quoted currencies, invoicing currencies");
}

// The program is registered at the path it will run from.
void DemoInstallation::prepareSecurity()
{
    const QFileInfo program(QStringLiteral(QM_PROGRAM_PATH));
    const QString path =
        program.exists() ? program.canonicalFilePath() : program.absoluteFilePath();
    DemoSecurity::prepare(QLatin1String(securityAlias), path);
    messages_ << QStringLiteral("%1 (security): switch on, %2 users, program %3")
                     .arg(QLatin1String(securityAlias))
                     .arg(std::size(DemoSecurity::usuarios))
                     .arg(path);
}

void DemoInstallation::writeEnvFile() const
{
    writeTextFile(envFilePath(), QStringLiteral("export ODBCINI=%1\nexport QUORVANTA_ROOT=%2\n")
                                     .arg(shellQuoted(odbcIniPath()),
                                          shellQuoted(settingsRoot())));
}
