// Start-up over the office network: on a current schema the program reaches its event loop in a
// bounded number of round trips, however many columns its upgrades look at.
#include "database_setup.h"
#include "latency_proxy.h"
#include "odbc_test_environment.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Runs the program unattended (it quits once its event loop turns); its exit code.
int runProgram(const QStringList &arguments)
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
    const QString log = QString::fromUtf8(program.readAllStandardError());
    EXPECT_FALSE(log.contains(QStringLiteral("[error] "))) << log.toStdString();
    return program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
}

TEST(StartupRoundTrips, OnACurrentSchemaStartUpTakesFewRoundTrips)
{
    OdbcTestEnvironment &environment = OdbcTestEnvironment::instance();
    const int server = environment.postgresServerPort();
    if (server == 0)
        GTEST_SKIP() << environment.postgresUnavailableReason().toStdString();
    LatencyProxy proxy(server);
    // One database holds the four, as the demo keeps the accounting tables with DUA's.
    ASSERT_TRUE(environment.addPostgresDataSourceThrough(QStringLiteral("ADUANA"), proxy.port()));
    const QString source = qEnvironmentVariable("QM_SOURCE_DIR");
    for (const QString &database : DatabaseSetup::databaseNames())
        DatabaseSetup::runOnAlias(QStringLiteral("ADUANA"), database, true, source);
    const QStringList aliases{QStringLiteral("/ALIAS_COTI=ADUANA"),
                              QStringLiteral("/ALIAS_DUA=ADUANA"),
                              QStringLiteral("/ALIAS_CONTAB=ADUANA")};
    ASSERT_EQ(runProgram(aliases), 0);  // the first start brings the schema up to date

    proxy.resetCounts();
    ASSERT_EQ(runProgram(aliases), 0);

    RecordProperty("round_trips", static_cast<int>(proxy.roundTrips()));
    EXPECT_LE(proxy.roundTrips(), 50);  // 34 when written: 15 of them open the five connections
}

}  // namespace
