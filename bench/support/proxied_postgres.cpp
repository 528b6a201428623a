/*
 * Puts a LatencyProxy between a new data source and the run's server, then sets the proxy's delay
 * and reads its round-trip count for each benchmark.
 */
#include "proxied_postgres.h"

#include "odbc_test_environment.h"

std::unique_ptr<LatencyProxy> addProxiedPostgresDataSource(const QString &alias, QString *why)
{
    OdbcTestEnvironment &environment = OdbcTestEnvironment::instance();
    const int serverPort = environment.postgresServerPort();
    // A port of 0 means there is no server, so no proxy is made.
    auto proxy = serverPort ? std::make_unique<LatencyProxy>(serverPort) : nullptr;
    if (!proxy || !environment.addPostgresDataSourceThrough(alias, proxy->port())) {
        *why = environment.postgresUnavailableReason();
        return nullptr;
    }
    return proxy;
}

void startCountingRoundTrips(const benchmark::State &state, LatencyProxy &proxy)
{
    // range(0) is the benchmark's argument; for example Arg(5) gives 5 ms.
    proxy.setDelay(std::chrono::milliseconds(state.range(0)));
    proxy.resetCounts();
}

void reportRoundTrips(benchmark::State &state, LatencyProxy &proxy)
{
    // kAvgIterations divides the count by the iterations; for example, 300 trips over 100
    // iterations reports 3.
    state.counters["round_trips"] = benchmark::Counter(static_cast<double>(proxy.roundTrips()),
                                                       benchmark::Counter::kAvgIterations);
    // {} sets the delay back to zero.
    proxy.setDelay({});
}
