#pragma once

#include "latency_proxy.h"

#include <QString>

#include <benchmark/benchmark.h>

#include <memory>

// A PostgreSQL data source named alias on a new database of the run's server (PostgresServer
// running), reached through a latency proxy of its own at no delay, standing in for the office
// network; null, with the reason in why, when the server cannot be reached.
std::unique_ptr<LatencyProxy> addProxiedPostgresDataSource(const QString &alias, QString *why);

// Sets the proxy's delay to the benchmark's first argument (milliseconds) and counts from now.
void startCountingRoundTrips(const benchmark::State &state, LatencyProxy &proxy);

// Reports the round trips counted since startCountingRoundTrips() as the benchmark's counter
// "round_trips", per iteration, and takes the delay off again.
void reportRoundTrips(benchmark::State &state, LatencyProxy &proxy);
