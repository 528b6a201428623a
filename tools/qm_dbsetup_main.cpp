// qm-dbsetup: creates the tables of one database on an ODBC data source and loads demo rows.

#include "database_setup.h"
#include "setup_error.h"
#include "tool_command_line.h"

#include <QCoreApplication>
#include <QTextStream>

// Reads the required alias and database options and the optional demo flag, then passes them with
// the source folder to DatabaseSetup::runOnAlias, which creates the missing tables and, with demo,
// loads demo rows. On success it prints one line with the alias, the database and the report's
// summary, and exits 0; a SetupError is turned into the exit status of commandLine.fail.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    ToolCommandLine commandLine(
        QStringLiteral("qm-dbsetup"),
        QStringLiteral("Creates the missing tables of one database on an ODBC data source and, "
                       "with --demo, loads the demo rows into its empty tables."),
        {{QStringLiteral("alias"), QStringLiteral("ODBC data source name."), QStringLiteral("ALIAS")},
         {QStringLiteral("database"),
          QStringLiteral("Database: %1.").arg(DatabaseSetup::databaseNames().join(QLatin1Char('|'))),
          QStringLiteral("DATABASE")},
         {QStringLiteral("demo"), QStringLiteral("Load the demo rows.")}});
    // Exit status 2 is returned when parse rejects the command line, kept apart from the status
    // fail() gives for a set-up error.
    if (!commandLine.parse(app, {QStringLiteral("alias"), QStringLiteral("database")}))
        return 2;

    const QString alias = commandLine.value(QStringLiteral("alias"));
    const QString database = commandLine.value(QStringLiteral("database"));
    try {
        const SetupReport report = DatabaseSetup::runOnAlias(
            alias, database, commandLine.isSet(QStringLiteral("demo")), commandLine.sourceDir());
        QTextStream(stdout) << alias << " (" << database << "): " << report.summary() << '\n';
    } catch (const SetupError &error) {
        return commandLine.fail(error.message());
    }
    return 0;
}
