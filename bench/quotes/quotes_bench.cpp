// Saving and loading a quotation of 100 billing items (5 concepts of 3 calculation lines and 2
// calculation lines of their own each, the concepts present in the expense-concept catalogue) on
// SQLite and on PostgreSQL over loopback, and listing 10,000 general quotations on SQLite.
// Targets: under 0.5 s each on PostgreSQL, and for the list. PostgreSQL runs on a server of this
// run only, started with the tests' script; without one its benchmarks are skipped, saying why.
// The save and the load also run through a latency proxy at 0, 1 and 5 ms each way (a LAN to
// a VPN), reporting their round trips.
#include "bench_statements.h"
#include "cotizaciones_globales.h"
#include "database_setup.h"
#include "dbconn.h"
#include "item_list.h"
#include "objetos_globales.h"
#include "odbc_test_environment.h"
#include "postgres_server.h"
#include "proxied_postgres.h"
#include "tcotizacion.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <utility>

namespace {

constexpr int kItems = 100;
constexpr int kConcepts = 5;
constexpr int kConceptLines = 3;
constexpr int kOwnLines = 2;
constexpr int kListed = 10000;
constexpr int kConceptBase = 1000;

enum class Engine { SQLite, PostgreSQL, PostgreSQLThroughProxy };

// The expense concepts of the measured quotation, kConceptBase + 1 onwards.
void insertConcepts(DBConn &db)
{
    QStringList inserts;
    for (int c = 1; c <= kItems * kConcepts; ++c)
        inserts << QStringLiteral("insert into D0000012 (codigo, nombre, valor, minimo, defecto, "
                                  "tipo, sobre, moneda, grupo, sistema, VENTA, ANTICIPO, LIQ_IVA) "
                                  "values (%1, 'CONCEPTO %1', 100, 0, 'F', 2, 0, 858, 0, 0, 0, "
                                  "'F', 1)")
                       .arg(kConceptBase + c);
    run_in_one_transaction(db, inserts);
}

// One database per engine with the four databases' tables and their demo rows, opened on first
// use; the program's shared objects live on the engine being measured.
class Databases
{
public:
    // The engine's connection with the shared objects on it; null, with the reason in why, when
    // the engine cannot be reached.
    DBConn *activate(Engine engine, QString *why)
    {
        DBConn *db = open(engine, why);
        if (db && (!globales_ || active_ != engine)) {
            globales_.reset();
            globales_ = std::make_unique<ObjetosGlobales>();
            globales_->creo(db, db, db, db);
            active_ = engine;
        }
        return db;
    }

    // The proxy in front of the engine's server; null unless the engine goes through one.
    LatencyProxy *proxy(Engine engine) const
    {
        return engine == Engine::PostgreSQLThroughProxy ? proxy_.get() : nullptr;
    }

private:
    DBConn *open(Engine engine, QString *why)
    {
        std::unique_ptr<DBConn> &db = connections_[engine];
        if (!db) {
            const QString alias = QStringLiteral("qm_quotes_bench_%1").arg(int(engine));
            if (!addDataSource(engine, alias, why))
                return nullptr;
            db = connect(alias, why);
            if (db)
                insertConcepts(*db);
        }
        return db.get();
    }

    bool addDataSource(Engine engine, const QString &alias, QString *why)
    {
        OdbcTestEnvironment &environment = OdbcTestEnvironment::instance();
        if (engine == Engine::SQLite) {
            environment.addSqliteDataSource(alias);
            return true;
        }
        if (!server_)
            server_ = std::make_unique<PostgresServer>();
        *why = server_->failure();
        if (!why->isEmpty())
            return false;
        if (engine == Engine::PostgreSQLThroughProxy) {
            proxy_ = addProxiedPostgresDataSource(alias, why);
            return proxy_ != nullptr;
        }
        if (!environment.addPostgresDataSource(alias))
            *why = environment.postgresUnavailableReason();
        return why->isEmpty();
    }

    static std::unique_ptr<DBConn> connect(const QString &alias, QString *why)
    {
        auto db = std::make_unique<DBConn>();
        TDBParameters parameters;
        parameters.Alias = alias;
        if (!db->Connect(parameters, alias)) {
            *why = db->lastError();
            return nullptr;
        }
        DatabaseSetup setup(*db, QStringLiteral(QM_SOURCE_DIR));
        for (const QString &database : DatabaseSetup::databaseNames())
            setup.run(database, true);
        return db;
    }

    // Declared in the order they must be created: the server outlives the proxy, the proxy the
    // connections, and they outlive the shared objects on them.
    std::unique_ptr<PostgresServer> server_;
    std::unique_ptr<LatencyProxy> proxy_;
    std::map<Engine, std::unique_ptr<DBConn>> connections_;
    std::unique_ptr<ObjetosGlobales> globales_;
    Engine active_ = Engine::SQLite;
};

// n calculation lines: a percentage of a base magnitude, by consecutive ranges of a condition.
void addLines(Tlineas_calculos &lineas, int n)
{
    for (int k = 0; k < n; ++k) {
        Tlinea_calculo &linea = lineas.add();
        linea.condicion = 1;
        linea.desde = k * 1000.0;
        linea.hasta = k + 1 == n ? 9999999999.0 : (k + 1) * 1000.0;
        linea.tipo_calculo = 2;
        linea.valor = 1.5 + k;
        linea.sobre = 2;
    }
}

// The measured quotation, stored.
void storeLargeQuotation(Tcotizacion &q)
{
    q.inicializo();
    q.nombre = QStringLiteral("TARIFA DE CIEN RUBROS");
    q.tipo_oper = 1;
    q.operativa = 1;
    q.receptoria = 1;
    q.transporte = 1;
    for (int i = 1; i <= kItems; ++i) {
        Trubro_facturacion &rubro = q.rubros.add().rubro;
        rubro.nombre_cliente = QStringLiteral("RUBRO %1").arg(i);
        rubro.modo_liquidacion = 0;
        rubro.moneda = 858;
        rubro.IndFact = 3;
        rubro.minimo = 10;
        rubro.maximo = 5000;
        for (int c = 1; c <= kConcepts; ++c) {
            Tlinea_rubro &concepto = rubro.conceptos.add();
            concepto.concepto = kConceptBase + (i - 1) * kConcepts + c;
            concepto.maximo = 500;
            concepto.moneda = 858;
            concepto.siempre = true;
            concepto.sobre_que_liq_impuestos = -1;
            addLines(concepto.lineas, kConceptLines);
        }
        addLines(rubro.calculo, kOwnLines);
    }
    q.codigo = q.doy_codigo(q.nombre);  // rewritten where an earlier run of the program stored it
    q.salvo();
}

// Runs measure on a quotation of kItems billing items stored on the engine's database; through
// the proxy, at the delay of the benchmark's argument, counting round trips.
void withLargeQuotation(benchmark::State &state, Databases &databases, Engine engine,
                        void (*measure)(benchmark::State &, Tcotizacion &))
{
    QString why;
    DBConn *db = databases.activate(engine, &why);
    if (!db) {
        state.SkipWithError(why.toStdString().c_str());
        return;
    }
    Tcotizacion q(db);
    storeLargeQuotation(q);
    LatencyProxy *proxy = databases.proxy(engine);
    if (proxy)
        startCountingRoundTrips(state, *proxy);
    measure(state, q);
    if (proxy)
        reportRoundTrips(state, *proxy);
    state.counters["items"] = q.rubros.count();
}

// Each iteration rewrites the stored quotation whole.
void measureSave(benchmark::State &state, Tcotizacion &q)
{
    for (auto _ : state)
        q.salvo();
}

void measureLoad(benchmark::State &state, Tcotizacion &q)
{
    const int cod = q.codigo;
    for (auto _ : state)
        benchmark::DoNotOptimize(q.cargo(cod));
}

// kListed general quotations spread over the operation combinations of the demo rows.
void insertGeneralQuotations(DBConn &db)
{
    struct Combination
    {
        int tipo, oper, suboper, receptoria;
    };
    const Combination combinations[] = {{1, 1, 11, 1}, {1, 1, 0, 2}, {1, 3, 31, 5},
                                        {1, 4, 42, 7}, {0, 1, 1, 0}, {2, 1, 0, 1}};
    QStringList inserts;
    for (int i = 1; i <= kListed; ++i) {
        const Combination &c = combinations[i % std::size(combinations)];
        inserts << QStringLiteral("insert into COTI0001 (codigo, nombre, tipo_oper, operativa, "
                                  "sub_operativa, receptoria, transporte, vigencia_desde, "
                                  "vigencia_hasta, funcionario, fecha, estado, padre, observacion) "
                                  "values (%1, 'COTIZACION GENERAL %1', %2, %3, %4, %5, 1, "
                                  "'20260101', '20261231', 1, '20260105', %6, 0, "
                                  "'Tarifa de referencia')")
                       .arg(100000 + i)
                       .arg(c.tipo)
                       .arg(c.oper)
                       .arg(c.suboper)
                       .arg(c.receptoria)
                       .arg(i % 4);
    }
    run_in_one_transaction(db, inserts);
}

void listGeneralQuotations(benchmark::State &state, Databases &databases)
{
    QString why;
    DBConn *db = databases.activate(Engine::SQLite, &why);
    if (!db) {
        state.SkipWithError(why.toStdString().c_str());
        return;
    }
    [[maybe_unused]] static const bool inserted = (insertGeneralQuotations(*db), true);
    ItemList lista;
    for (auto _ : state)
        Cotizacion->cargo_lista(lista, -1, 0, 0, 0, -1);
    state.counters["listed"] = lista.count();
}

}  // namespace

int main(int argc, char **argv)
{
    OdbcTestEnvironment::instance();
    QCoreApplication application(argc, argv);
    Databases databases;
    for (const auto &[engine, name] :
         {std::pair{Engine::SQLite, "SQLite"}, std::pair{Engine::PostgreSQL, "PostgreSQL"},
          std::pair{Engine::PostgreSQLThroughProxy, "PostgreSQLThroughProxy"}}) {
        for (const auto &[operation, measure] :
             {std::pair{"Salvo100Items", &measureSave}, std::pair{"Cargo100Items", &measureLoad}}) {
            benchmark::internal::Benchmark *registered = benchmark::RegisterBenchmark(
                (std::string(operation) + "/" + name).c_str(), withLargeQuotation,
                std::ref(databases), engine, measure);
            registered->Unit(benchmark::kMillisecond);
            if (engine == Engine::PostgreSQLThroughProxy)
                registered->ArgName("retardo_ms")->Arg(0)->Arg(1)->Arg(5);
        }
    }
    benchmark::RegisterBenchmark("CargoLista10000/SQLite", listGeneralQuotations,
                                 std::ref(databases))
        ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
