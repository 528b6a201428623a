// qm-dbsetup: creates the tables of one database on an ODBC data source and loads demo rows.

#include "database_setup.h"
#include "setup_error.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Creates the missing tables of one database on an ODBC data source and, "
                       "with --demo, loads the demo rows into its empty tables."));
    parser.addHelpOption();
    const QCommandLineOption alias(QStringLiteral("alias"),
                                   QStringLiteral("ODBC data source name."),
                                   QStringLiteral("ALIAS"));
    const QCommandLineOption database(
        QStringLiteral("database"),
        QStringLiteral("Database: %1.").arg(DatabaseSetup::databaseNames().join(QLatin1Char('|'))),
        QStringLiteral("DATABASE"));
    const QCommandLineOption demo(QStringLiteral("demo"), QStringLiteral("Load the demo rows."));
    const QCommandLineOption source(QStringLiteral("source"),
                                    QStringLiteral("Source tree holding db/."),
                                    QStringLiteral("REPO_DIR"),
                                    QStringLiteral(QM_DEFAULT_SOURCE_DIR));
    parser.addOptions({alias, database, demo, source});
    parser.process(app);

    QTextStream err(stderr);
    if (!parser.isSet(alias) || !parser.isSet(database)) {
        err << "qm-dbsetup: --alias and --database are required\n" << parser.helpText();
        return 2;
    }
    try {
        const SetupReport report =
            DatabaseSetup::runOnAlias(parser.value(alias), parser.value(database),
                                      parser.isSet(demo), parser.value(source));
        QTextStream(stdout) << parser.value(alias) << " (" << parser.value(database)
                            << "): " << report.summary() << '\n';
    } catch (const SetupError &error) {
        err << "qm-dbsetup: " << error.message() << '\n';
        return 1;
    }
    return 0;
}
