// cotizaciones-admin: sets up or checks the office's shared installation on a PostgreSQL
// server, or prepares one workstation for it ("puesto").

#include "admin_command_line.h"
#include "setup_error.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("cotizaciones-admin"));
    AdminCommandLine commandLine;
    try {
        const InstallationTarget target = commandLine.parse(app);
        (void)target;
        throw SetupError(QStringLiteral("Esta versión solo muestra sus opciones (--help)"));
    } catch (const SetupError &error) {
        QTextStream(stderr) << "cotizaciones-admin: " << error.message() << '\n';
        return 2;
    }
}
