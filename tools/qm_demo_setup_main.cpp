// qm-demo-setup: makes a self-contained demo installation (SQLite databases with demo data,
// ODBC data sources, settings and templates) in a folder, unless it exists already.

#include "demo_installation.h"
#include "setup_error.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Makes a demo installation in DIR and writes DIR/demo.env; a complete "
                       "installation is reused unchanged."));
    parser.addHelpOption();
    const QCommandLineOption dir(QStringLiteral("dir"), QStringLiteral("Installation folder."),
                                 QStringLiteral("DIR"));
    const QCommandLineOption source(QStringLiteral("source"),
                                    QStringLiteral("Source tree holding db/ and templates/."),
                                    QStringLiteral("REPO_DIR"),
                                    QStringLiteral(QM_DEFAULT_SOURCE_DIR));
    parser.addOptions({dir, source});
    parser.process(app);

    QTextStream out(stdout);
    QTextStream err(stderr);
    if (!parser.isSet(dir)) {
        err << "qm-demo-setup: --dir is required\n" << parser.helpText();
        return 2;
    }
    DemoInstallation installation(parser.value(dir), parser.value(source));
    try {
        if (!installation.create()) {
            out << "Demo installation " << parser.value(dir) << " exists; nothing changed.\n";
            return 0;
        }
    } catch (const SetupError &error) {
        err << "qm-demo-setup: " << error.message() << '\n';
        return 1;
    }
    for (const QString &line : installation.messages())
        out << line << '\n';
    out << "Environment: " << installation.envFilePath() << '\n';
    return 0;
}
