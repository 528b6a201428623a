/*
 * Starts the built cotizaciones binary from a fresh temporary folder, with the test ODBC
 * environment, the offscreen platform and QM_QUIT_AFTER_STARTUP set. It waits up to 60 seconds and
 * returns the exit code together with everything the program wrote to stderr.
 */
#include "program_run.h"

#include "odbc_test_environment.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

ProgramRun runProgram(const QStringList &arguments)
{
    QProcessEnvironment environment = OdbcTestEnvironment::instance().processEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("QM_QUIT_AFTER_STARTUP"), QStringLiteral("1"));

    QTemporaryDir workingDirectory;
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(workingDirectory.path());
    program.start(qEnvironmentVariable("QM_BINARY_DIR") + QStringLiteral("/src/app/cotizaciones"),
                  arguments);
    EXPECT_TRUE(program.waitForFinished(60000)) << program.errorString().toStdString();
    // A run that ends with QProcess::CrashExit gives -1 instead of an exit code.
    return {program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1,
            QString::fromUtf8(program.readAllStandardError())};
}
