/*
 * Gives each parameterised engine test its own freshly registered data source under an alias not
 * used before in the process. It connects the fixture's DBConn and runs the suite's setup
 * statements, and it skips the test instead of failing when the engine's server is down. The
 * proxied PostgreSQL case shares one lazily built LatencyProxy across the whole process; SetUp
 * resets its delay and proxy() hands it back. The query helpers each build a TImpQuery on db.
 */
#include "engine_fixture.h"

#include "odbc_test_environment.h"

namespace {

// The proxy in front of the PostgreSQL test server, made on first use at kProxyDelay; null,
// with the reason in why, when no server is running.
LatencyProxy *sharedPostgresProxy(QString *why)
{
    // Static, so one proxy serves the whole process; when creation fails it stays null and the
    // next call tries again.
    static std::unique_ptr<LatencyProxy> proxy;
    if (!proxy) {
        OdbcTestEnvironment &environment = OdbcTestEnvironment::instance();
        const int serverPort = environment.postgresServerPort();
        // A port of 0 means no server, so no proxy is built.
        if (serverPort == 0) {
            *why = environment.postgresUnavailableReason();
            return nullptr;
        }
        proxy = std::make_unique<LatencyProxy>(serverPort, kProxyDelay);
    }
    return proxy.get();
}

// Adds alias as a data source on a new database of the engine; false, with the reason in why,
// when the engine's server is not running.
bool addDataSource(Engine engine, const QString &alias, QString *why)
{
    OdbcTestEnvironment &environment = OdbcTestEnvironment::instance();
    // An SQLite source counts as added in every case; only the PostgreSQL branches can fail.
    bool added = true;
    switch (engine) {
    case Engine::SQLite:
        environment.addSqliteDataSource(alias);
        break;
    case Engine::PostgreSQL:
        added = environment.addPostgresDataSource(alias);
        break;
    case Engine::PostgreSQLThroughProxy: {
        LatencyProxy *proxy = sharedPostgresProxy(why);
        // When the proxy is null, the short-circuit skips the add, and why already holds the
        // reason.
        added = proxy && environment.addPostgresDataSourceThrough(alias, proxy->port());
        break;
    }
    }
    // Fills why only when the add itself failed and left it empty; why must point at a string that
    // starts empty.
    if (!added && why->isEmpty())
        *why = environment.postgresUnavailableReason();
    return added;
}

}  // namespace

QString uniqueAlias(const QString &prefix)
{
    // The counter is incremented before use, so the first two calls with "qm_data" give
    // "qm_data_1" and "qm_data_2".
    static int serial = 0;
    return QStringLiteral("%1_%2").arg(prefix).arg(++serial);
}

std::string engineName(const ::testing::TestParamInfo<Engine> &info)
{
    switch (info.param) {
    case Engine::SQLite:
        return "SQLite";
    case Engine::PostgreSQL:
        return "PostgreSQL";
    case Engine::PostgreSQLThroughProxy:
        return "PostgreSQLThroughProxy";
    }
    // Reached only for a value outside the three enumerators.
    return {};
}

void EngineTest::SetUp()
{
    alias = uniqueAlias(QStringLiteral("qm_data"));
    QString why;
    if (!addDataSource(GetParam(), alias, &why))
        GTEST_SKIP() << why.toStdString();
    // The proxy outlives each test and setDelay can change it, so every test starts again at
    // kProxyDelay.
    if (LatencyProxy *through = proxy())
        through->setDelay(kProxyDelay);
    parameters.Alias = alias;
    ASSERT_TRUE(db.Connect(parameters, {})) << db.lastError().toStdString();
    run(setupStatements());
}

LatencyProxy *EngineTest::proxy() const
{
    QString why;
    return GetParam() == Engine::PostgreSQLThroughProxy ? sharedPostgresProxy(&why) : nullptr;
}

void EngineTest::run(const QStringList &statements)
{
    // SQL is replaced rather than appended, so statements never pile up in the one query.
    TImpQuery q(&db, true);
    for (const QString &statement : statements) {
        q.SQL = QStringList{statement};
        q.ExecSQL();
    }
}

int EngineTest::countRows(const QString &fromAndWhere)
{
    TImpQuery q(&db, true);
    // fromAndWhere must begin with "from"; "from clientes where codigo = 1" becomes "select
    // count(*) as n from clientes where codigo = 1".
    q.SQL = QStringList{QStringLiteral("select count(*) as n ") + fromAndWhere};
    q.setActive(true);
    return q.FieldByName(QStringLiteral("n")).AsInteger();
}

QString EngineTest::firstValue(const QString &select)
{
    TImpQuery q(&db, true);
    q.SQL = QStringList{select};
    q.setActive(true);
    // Eof right after opening means the select returned no row.
    return q.Eof() ? QStringLiteral("<none>") : q.Fields(0).AsString();
}
