/*
 * Runs the real program through runProgram against a growing set of SQLite ODBC data sources. It
 * checks which database failure ends start-up, and that complete schemas give a clean run. Data
 * sources added to the OdbcTestEnvironment singleton stay registered, so each step and the final
 * runs build on the ones before.
 */
#include "database_setup.h"
#include "odbc_test_environment.h"
#include "program_run.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QString writeAliasFile(const QTemporaryDir &dir, const QString &content)
{
    const QString path = dir.filePath(QStringLiteral("Alias.ini"));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content.toUtf8());
    return path;
}

// The connections are opened in order; the first that fails is reported alone and ends the
// program with exit code 1. Each step registers one more data source before the run.
struct ConnectionStep
{
    const char *dataSourceAdded;  // nullptr: none
    QStringList arguments;
    QString message;  // the one connection failure reported
};

// Traced: with no sources, COTI fails. After adding COTI, DUA fails. After adding DUA, pointing
// CONTAB at an unregistered CONTAB source makes it fail. The last row drops that switch, so CONTAB
// uses its default alias DUA, opens, and ADUANA fails.
const ConnectionStep connectionSteps[] = {
    {nullptr, {}, "No se pudo conectar a Base de Datos COTI - Alias: COTI"},
    {"COTI", {}, "No se pudo conectar a Base de Datos DUA - Alias: DUA"},
    {"DUA", {"/ALIAS_CONTAB=CONTAB"}, "No se pudo conectar a Base de Datos CONTAB - Alias: CONTAB"},
    {nullptr, {}, "No se pudo conectar a Base de Datos ADUANA - Alias: ADUANA"},
};

TEST(StartupProcess, ReportsTheFirstDatabaseThatCannotBeOpened)
{
    for (const ConnectionStep &step : connectionSteps) {
        if (step.dataSourceAdded)
            OdbcTestEnvironment::instance().addSqliteDataSource(step.dataSourceAdded);
        SCOPED_TRACE(step.message.toStdString());

        const ProgramRun run = runProgram(step.arguments);

        EXPECT_EQ(run.exitCode, 1) << run.log.toStdString();
        EXPECT_EQ(run.log.count(QStringLiteral("No se pudo conectar")), 1) << run.log.toStdString();
        // The trailing newline pins where the message ends, so a longer alias after it would not
        // match.
        EXPECT_TRUE(run.log.contains(step.message + QLatin1Char('\n'))) << run.log.toStdString();
    }

    // All four open, but the databases lack the tables the shared objects read: the database's
    // error is shown and the program ends instead of crashing.
    OdbcTestEnvironment::instance().addSqliteDataSource(QStringLiteral("ADUANA"));
    const ProgramRun emptyDatabases = runProgram({});
    EXPECT_EQ(emptyDatabases.exitCode, 1) << emptyDatabases.log.toStdString();
    // The "[error] " prefix is how error messages are written to the log, so a count of one means
    // exactly one error was shown.
    EXPECT_EQ(emptyDatabases.log.count(QStringLiteral("[error] ")), 1)
        << emptyDatabases.log.toStdString();
    EXPECT_FALSE(emptyDatabases.log.contains(QStringLiteral("No se pudo conectar")));

    const QString source = qEnvironmentVariable("QM_SOURCE_DIR");
    DatabaseSetup::runOnAlias(QStringLiteral("COTI"), QStringLiteral("coti"), false, source);
    DatabaseSetup::runOnAlias(QStringLiteral("DUA"), QStringLiteral("dua"), false, source);
    // CONTAB's tables go into the DUA source, since CONTAB uses the DUA alias by default.
    DatabaseSetup::runOnAlias(QStringLiteral("DUA"), QStringLiteral("contab"), false, source);
    DatabaseSetup::runOnAlias(QStringLiteral("ADUANA"), QStringLiteral("aduana"), false, source);
    const ProgramRun ready = runProgram({});
    EXPECT_EQ(ready.exitCode, 0) << ready.log.toStdString();
    EXPECT_FALSE(ready.log.contains(QStringLiteral("[error] "))) << ready.log.toStdString();
}

TEST(StartupProcess, AnIniFileWithoutCotiStopsWithAnEmptyAlias)
{
    OdbcTestEnvironment::instance().addSqliteDataSource(QStringLiteral("LINEA"));
    QTemporaryDir dir;
    const QString iniFile = writeAliasFile(dir, QStringLiteral("[ALIAS]\nDUA=DUA\n"));

    // LINEA exists, so COTI would open under the command-line alias; the empty alias in the
    // failure shows the INI file was used instead.
    const ProgramRun run =
        runProgram({QStringLiteral("/ALIAS_COTI=LINEA"), QStringLiteral("/INIFILE=") + iniFile});

    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.log.contains(QStringLiteral("No se pudo conectar a Base de Datos COTI - Alias: \n")))
        << run.log.toStdString();
}

}  // namespace
