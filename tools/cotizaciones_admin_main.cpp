// cotizaciones-admin: sets up or checks the office's shared installation on a PostgreSQL
// server, or prepares one workstation for it ("puesto").

#include "admin_command_line.h"
#include "data_directory.h"
#include "office_installation.h"
#include "setup_error.h"
#include "workstation_setup.h"

#include <QCoreApplication>
#include <QTextStream>

namespace {

// Exit statuses: 0 for a finished action or a complete check, kIncomplete when a check finds
// something missing, kFailed when a SetupError stops the run.
constexpr int kIncomplete = 1;
constexpr int kFailed = 2;

// A workstation run needs no data folder, so DataDirectory::locate is reached only for set-up and
// check.
int runAction(const InstallationTarget &target, QTextStream &out)
{
    if (target.action == InstallationTarget::Action::Workstation) {
        WorkstationSetup(target).run(out);
        return 0;
    }
    OfficeInstallation installation(target, DataDirectory::locate(target.dataDir));
    if (target.action == InstallationTarget::Action::Check)
        return installation.check(out) ? 0 : kIncomplete;
    installation.setUp(out);
    return 0;
}

}  // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("cotizaciones-admin"));
    AdminCommandLine commandLine;
    QTextStream out(stdout);
    try {
        return runAction(commandLine.parse(app), out);
    } catch (const SetupError &error) {
        // Pending standard output is flushed first, so the error line comes after whatever was
        // already reported.
        out.flush();
        QTextStream(stderr) << "cotizaciones-admin: " << error.message() << '\n';
        return kFailed;
    }
}
