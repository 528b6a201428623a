/*
 * Prepares and checks one workstation in four steps that run in order and stop at the first
 * SetupError. First the installation settings must hold a database password. Then each database's
 * ODBC system data source is written and connected to as the program would. Finally the program
 * must start headless and quit cleanly. Each successful step writes a progress line to the given
 * stream.
 */
#include "workstation_setup.h"

#include "dbconn.h"
#include "settings_store.h"
#include "setup_error.h"
#include "system_data_sources.h"
#include "tdbparameters.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

// Number of characters kept from the end of the log in error messages.
constexpr qsizetype kLogTail = 2000;

// An unattended run has no one to log in: with security on it ends at the log-in, after the
// databases, the shared objects and the security have been opened.
const QString unattendedLoginEnd = QStringLiteral("[error] Usuario NO Valido. No se puede Iniciar Sistema");

// The messages of the run (errors and notices), but the expected end of an unattended log-in.
QStringList unexpectedMessages(const QString &log)
{
    QStringList messages;
    for (const QString &line : log.split(u'\n')) {
        // The comparison is exact, so the log-in line with trailing spaces or a carriage return
        // would count as unexpected.
        if ((line.startsWith(QLatin1String("[error]")) ||
             line.startsWith(QLatin1String("[información]"))) &&
            line != unattendedLoginEnd)
            messages << line;
    }
    return messages;
}

}  // namespace

WorkstationSetup::WorkstationSetup(InstallationTarget target) : target_(std::move(target)) {}

void WorkstationSetup::run(QTextStream &out)
{
    requireSettings();
    writeDataSources(out);
    checkConnections(out);
    checkProgramStarts(out);
}

void WorkstationSetup::requireSettings() const
{
    const QString path = InstallationTarget::installationSettingsPath();
    // Only the presence of a non-empty password is checked here; its value is not used.
    if (leo_ini(path, QStringLiteral("Instalacion"), QStringLiteral("DatabaseAdminPassword"))
            .isEmpty())
        throw SetupError(QStringLiteral("Falta %1 con la contraseña de la base de datos "
                                        "(DatabaseAdminPassword): cópielo del servidor, con "
                                        "DUA.ini, conservando dueño y permisos")
                             .arg(path));
}

void WorkstationSetup::writeDataSources(QTextStream &out)
{
    // ensure runs for every database, and a SetupError stops the loop, leaving the sources before
    // it already written.
    for (const InstallationTarget::Database &db : target_.databases()) {
        const SystemDataSources::State state = SystemDataSources::ensure(target_.dataSource(db));
        // A Different source is reported as updated, because ensure rewrote it.
        out << "Fuente de datos ODBC " << db.alias << ": "
            << (state == SystemDataSources::State::Same      ? QStringLiteral("ya existía")
                : state == SystemDataSources::State::Missing ? QStringLiteral("creada")
                                                             : QStringLiteral("actualizada"))
            << '\n';
    }
}

// As the program connects: its login, the installation's password.
void WorkstationSetup::checkConnections(QTextStream &out)
{
    for (const InstallationTarget::Database &db : target_.databases()) {
        DBConn connection;
        TDBParameters parameters;
        parameters.Alias = db.alias;
        parameters.Username = QLatin1String(InstallationTarget::kProgramLogin);
        // The alias names the data source written by writeDataSources, so this step depends on
        // running after it.
        if (!connection.Connect(parameters, QString()))
            throw SetupError(QStringLiteral("La fuente de datos %1 no conecta: %2")
                                 .arg(db.alias, connection.lastError()));
        out << "Fuente de datos ODBC " << db.alias << ": conecta\n";
    }
}

void WorkstationSetup::checkProgramStarts(QTextStream &out)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // offscreen lets the program run without a display. QM_QUIT_AFTER_STARTUP is set so that the
    // run can end on its own, because a run that does not finish in time fails the check.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("QM_QUIT_AFTER_STARTUP"), QStringLiteral("1"));
    // The program runs in a fresh empty folder, which is removed when this method returns.
    QTemporaryDir workingDirectory;
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(workingDirectory.path());
    // Standard error is merged into standard output so that the log holds both.
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(target_.programPath, {QStringLiteral("/ALIAS_CONTAB=CONTAB")});
    // startSeconds is in seconds, so 30 waits 30000 ms.
    const bool finished = program.waitForFinished(target_.startSeconds * 1000);
    if (!finished) {
        program.kill();
        program.waitForFinished();
    }
    const QString log = QString::fromUtf8(program.readAll());
    // Checked before the timeout, because a program that never started also leaves finished false.
    if (program.error() == QProcess::FailedToStart)
        throw SetupError(QStringLiteral("No se pudo ejecutar %1").arg(target_.programPath));
    if (!finished)
        throw SetupError(QStringLiteral("El programa no terminó de arrancar en %1 segundos:\n%2")
                             .arg(target_.startSeconds)
                             .arg(log.right(kLogTail)));
    const QStringList messages = unexpectedMessages(log);
    // A crash, a nonzero exit code or any unexpected message fails the check. The message shows
    // the unexpected lines when there are any, else the log, both cut to the last kLogTail
    // characters.
    if (program.exitStatus() != QProcess::NormalExit || program.exitCode() != 0 ||
        !messages.isEmpty())
        throw SetupError(QStringLiteral("El programa no arrancó (estado %1):\n%2")
                             .arg(program.exitCode())
                             .arg((messages.isEmpty() ? log : messages.join(u'\n')).right(kLogTail)));
    out << "El programa arranca: " << target_.programPath << '\n';
}
