// The program over an office network: PostgreSQL through the latency proxy at 0, 1 and 5 ms per
// one-way trip, reporting time and round trips. Start-up to the event loop on a current schema
// (targets at 1 ms: under 0.6 s) and opening the general editor on a 20-item quotation (under
// 150 ms); at 5 ms, neither over 1 s.
#include "cotizaciones_globales.h"
#include "database_setup.h"
#include "dbconn.h"
#include "globales.h"
#include "objetos_globales.h"
#include "postgres_server.h"
#include "proxied_postgres.h"
#include "tcoti_general.h"
#include "tcotizacion.h"

#include <QApplication>
#include <QProcess>

#include <benchmark/benchmark.h>

namespace {

const QString kAlias = QStringLiteral("ADUANA");  // one database holds the four

// The run's server and a proxied database with the demo rows, made on first use.
class OfficeDatabase
{
public:
    OfficeDatabase()
    {
        if (!server_.failure().isEmpty()) {
            why_ = server_.failure();
            return;
        }
        proxy_ = addProxiedPostgresDataSource(kAlias, &why_);
        if (!proxy_)
            return;
        for (const QString &database : DatabaseSetup::databaseNames())
            DatabaseSetup::runOnAlias(kAlias, database, true, QStringLiteral(QM_SOURCE_DIR));
    }

    LatencyProxy *proxy() const { return proxy_.get(); }
    const QString &why() const { return why_; }

private:
    PostgresServer server_;
    std::unique_ptr<LatencyProxy> proxy_;
    QString why_;
};

OfficeDatabase &database()
{
    static OfficeDatabase database;
    return database;
}

bool runProgram()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("QM_QUIT_AFTER_STARTUP"), QStringLiteral("1"));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(QM_BINARY_DIR "/src/app/cotizaciones"),
                  {QStringLiteral("/ALIAS_COTI=") + kAlias, QStringLiteral("/ALIAS_DUA=") + kAlias,
                   QStringLiteral("/ALIAS_CONTAB=") + kAlias});
    return program.waitForFinished(60000) && program.exitCode() == 0;
}

void BM_StartupOnACurrentSchema(benchmark::State &state)
{
    LatencyProxy *proxy = database().proxy();
    if (!proxy || !runProgram()) {  // the first start brings the schema up to date
        state.SkipWithError("no proxied PostgreSQL database, or the program did not start");
        return;
    }
    startCountingRoundTrips(state, *proxy);
    for (auto _ : state) {
        if (!runProgram()) {
            state.SkipWithError("the program did not start");
            break;
        }
    }
    reportRoundTrips(state, *proxy);
}
BENCHMARK(BM_StartupOnACurrentSchema)->Arg(0)->Arg(1)->Arg(5)->Unit(benchmark::kMillisecond)
    ->UseRealTime()->ArgName("retardo_ms");

// The shared objects on the proxied database and a stored general quotation of 20 items.
struct Editing
{
    Editing()
    {
        TDBParameters parameters;
        parameters.Alias = kAlias;
        if (!database().proxy() || !db.Connect(parameters, kAlias))
            return;
        globales.creo(&db, &db, &db, &db);
        DbCoti = &db;
        Cotizacion->cargo(1);
        Cotizacion->codigo = 0;
        Cotizacion->nombre = QStringLiteral("VEINTE RUBROS");
        while (Cotizacion->rubros.count() < 20)
            Cotizacion->rubros.add().rubro.copio(Cotizacion->rubros.getItem(0).rubro);
        Cotizacion->salvo();
        codigo = Cotizacion->codigo;
    }

    DBConn db;
    ObjetosGlobales globales;
    int codigo = 0;
};

void BM_OpeningTheGeneralEditor(benchmark::State &state)
{
    static Editing editing;
    LatencyProxy *proxy = database().proxy();
    if (!proxy || editing.codigo == 0) {
        state.SkipWithError("no proxied PostgreSQL database");
        return;
    }
    startCountingRoundTrips(state, *proxy);
    for (auto _ : state) {
        Cotizacion->cargo(editing.codigo);
        TCoti_General editor(1);
        editor.alta = false;
        editor.cargo_form();
    }
    reportRoundTrips(state, *proxy);
}
BENCHMARK(BM_OpeningTheGeneralEditor)->Arg(0)->Arg(1)->Arg(5)->Unit(benchmark::kMillisecond)
    ->UseRealTime()->ArgName("retardo_ms");

}  // namespace
