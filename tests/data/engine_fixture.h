#pragma once

#include "dbconn.h"
#include "latency_proxy.h"
#include "qt_printers.h"
#include "timpquery.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

// PostgreSQLThroughProxy is the PostgreSQL test server reached through a latency proxy shared
// by the process, at kProxyDelay each way, as over the office network.
enum class Engine { SQLite, PostgreSQL, PostgreSQLThroughProxy };

inline constexpr std::chrono::milliseconds kProxyDelay{1};

// A fresh, connected database of one engine per test.
class EngineTest : public ::testing::TestWithParam<Engine>
{
protected:
    void SetUp() override;

    // Statements that prepare the tables of a test suite, run after connecting.
    virtual QStringList setupStatements() const { return {}; }

    bool isPostgres() const { return GetParam() != Engine::SQLite; }
    // The proxy the connection goes through, null unless the engine is PostgreSQLThroughProxy;
    // its counts are of every connection through it (resetCounts() before the measured part).
    LatencyProxy *proxy() const;
    // Runs each statement through a query of its own; raises on failure.
    void run(const QStringList &statements);
    int countRows(const QString &fromAndWhere);
    // The first column of the first row of a select; "<none>" when it gives no row.
    QString firstValue(const QString &select);
    std::unique_ptr<TImpQuery> query() { return std::make_unique<TImpQuery>(&db, true); }

    QString alias;
    TDBParameters parameters;
    DBConn db;
};

// A data source name not used before in this process.
QString uniqueAlias(const QString &prefix);
std::string engineName(const ::testing::TestParamInfo<Engine> &info);

#define QM_INSTANTIATE_FOR_ENGINES(suite)                                                         \
    INSTANTIATE_TEST_SUITE_P(Engines, suite,                                                      \
                             ::testing::Values(Engine::SQLite, Engine::PostgreSQL), engineName)

#define QM_INSTANTIATE_FOR_ENGINES_AND_PROXY(suite)                                               \
    INSTANTIATE_TEST_SUITE_P(Engines, suite,                                                      \
                             ::testing::Values(Engine::SQLite, Engine::PostgreSQL,                \
                                               Engine::PostgreSQLThroughProxy),                   \
                             engineName)

#define QM_INSTANTIATE_FOR_POSTGRES_AND_PROXY(suite)                                              \
    INSTANTIATE_TEST_SUITE_P(Engines, suite,                                                      \
                             ::testing::Values(Engine::PostgreSQL,                                \
                                               Engine::PostgreSQLThroughProxy),                   \
                             engineName)
