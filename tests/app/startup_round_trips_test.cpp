// Start-up over the office network: on a current schema the program reaches its event loop in a
// bounded number of round trips, however many columns its upgrades look at.
#include "database_setup.h"
#include "latency_proxy.h"
#include "odbc_test_environment.h"
#include "program_run.h"

#include <gtest/gtest.h>

namespace {

// A run of the program that reaches its event loop without an error.
bool startsCleanly(const QStringList &arguments)
{
    const ProgramRun run = runProgram(arguments);
    EXPECT_FALSE(run.log.contains(QStringLiteral("[error] "))) << run.log.toStdString();
    return run.exitCode == 0;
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
    ASSERT_TRUE(startsCleanly(aliases));  // the first start brings the schema up to date

    proxy.resetCounts();
    ASSERT_TRUE(startsCleanly(aliases));

    RecordProperty("round_trips", static_cast<int>(proxy.roundTrips()));
    EXPECT_LE(proxy.roundTrips(), 50);  // 34 when written: 15 of them open the five connections
}

}  // namespace
