// qm-demo-setup: makes a self-contained demo installation (SQLite databases with demo data,
// ODBC data sources, settings and templates) in a folder, unless it exists already.

#include "demo_installation.h"
#include "setup_error.h"
#include "tool_command_line.h"

#include <QCoreApplication>
#include <QTextStream>

// Reads the required dir option and asks DemoInstallation to build a demo installation there from
// the source folder. A newly made installation prints each of its messages, then the path of its
// environment file. An installation that already exists prints one line saying so, with its
// messages or "nothing changed." Any SetupError becomes the exit status of commandLine.fail,
// otherwise the exit status is 0.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    ToolCommandLine commandLine(
        QStringLiteral("qm-demo-setup"),
        QStringLiteral("Makes a demo installation in DIR and writes DIR/demo.env; a complete "
                       "installation is reused, given only the settings it lacks."),
        {{QStringLiteral("dir"), QStringLiteral("Installation folder."), QStringLiteral("DIR")}});
    if (!commandLine.parse(app, {QStringLiteral("dir")}))
        return 2;

    const QString dir = commandLine.value(QStringLiteral("dir"));
    DemoInstallation installation(dir, commandLine.sourceDir());
    QTextStream out(stdout);
    try {
        // A false result means the folder held an installation already; its messages then list
        // whatever was still added, and this case also exits 0.
        if (!installation.create()) {
            out << "Demo installation " << dir << " exists; "
                << (installation.messages().isEmpty() ? QStringLiteral("nothing changed.")
                                                      : installation.messages().join(u'\n'))
                << '\n';
            return 0;
        }
    } catch (const SetupError &error) {
        return commandLine.fail(error.message());
    }
    for (const QString &line : installation.messages())
        out << line << '\n';
    out << "Environment: " << installation.envFilePath() << '\n';
    return 0;
}
