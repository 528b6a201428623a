// TImpQuery against a raw QSqlQuery walking the same 1,000 rows of 3 columns on SQLite.
#include "dbconn.h"
#include "odbc_test_environment.h"
#include "timpquery.h"

#include <QCoreApplication>
#include <QSqlQuery>

#include <benchmark/benchmark.h>

namespace {

constexpr int kRows = 1000;
const QString kSelect = QStringLiteral("select codigo, nombre, importe from items");

// Returns the one connection used by both benchmarks. Its table is created and filled on the first
// call only, because the static bool is initialised once by the lambda that runs immediately.
DBConn &database()
{
    static DBConn db;
    static const bool ready = [] {
        const QString alias = QStringLiteral("qm_bench");
        OdbcTestEnvironment::instance().addSqliteDataSource(alias);
        TDBParameters parameters;
        parameters.Alias = alias;
        if (!db.Connect(parameters, {}))
            qFatal("cannot open the benchmark database: %s", qPrintable(db.lastError()));
        TImpQuery q(&db, true);
        q.SQL = QStringList{QStringLiteral("create table items (codigo integer, nombre varchar(30), "
                                           "importe double precision)")};
        q.ExecSQL();
        db.BeginTransaction();
        // Row i holds code i, name 'item i' and importe i × 1.25. For example, i = 2 gives (2,
        // 'item 2', 2.5). The 1,000 inserts share one transaction.
        for (int i = 1; i <= kRows; ++i) {
            q.SQL = QStringList{QStringLiteral("insert into items values (%1, 'item %1', %2)")
                                    .arg(i)
                                    .arg(i * 1.25)};
            q.ExecSQL();
        }
        db.EndTransaction();
        return true;
    }();
    // ready exists only to run the set-up lambda once, and is never read.
    Q_UNUSED(ready);
    return db;
}

void RawQSqlQuery(benchmark::State &state)
{
    DBConn &db = database();
    for (auto _ : state) {
        QSqlQuery q(db.database());
        // A forward-only query lets the driver avoid keeping earlier rows. It is the baseline
        // TImpQuery is compared with.
        q.setForwardOnly(true);
        q.exec(kSelect);
        // The three columns are folded into total and passed to DoNotOptimize, so the reads of
        // every row cannot be dropped.
        qint64 total = 0;
        while (q.next()) {
            total += q.value(0).toInt();
            total += q.value(1).toString().size();
            total += static_cast<qint64>(q.value(2).toDouble());
        }
        benchmark::DoNotOptimize(total);
    }
    // Items are rows read, 1,000 per iteration, so the two benchmarks' rates compare directly.
    state.SetItemsProcessed(state.iterations() * kRows);
}

void ImpQueryFieldByName(benchmark::State &state)
{
    DBConn &db = database();
    for (auto _ : state) {
        // A fresh TImpQuery is made on each iteration and each column is looked up by name on
        // every row. That is 3,000 lookups for the 1,000 rows, against the raw query's access by
        // index.
        TImpQuery q(&db, true);
        q.SQL = QStringList{kSelect};
        q.setActive(true);
        qint64 total = 0;
        for (; !q.Eof(); q.Next()) {
            total += q.FieldByName(QStringLiteral("codigo")).AsInteger();
            total += q.FieldByName(QStringLiteral("nombre")).AsString().size();
            total += static_cast<qint64>(q.FieldByName(QStringLiteral("importe")).AsFloat());
        }
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

BENCHMARK(RawQSqlQuery)->Unit(benchmark::kMillisecond);
BENCHMARK(ImpQueryFieldByName)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv)
{
    OdbcTestEnvironment::instance();
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
