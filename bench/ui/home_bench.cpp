// The main window's home on 10,000 quotations: a full reading of its sections (targets: under
// 100 ms on SQLite, under 200 ms on PostgreSQL at 1 ms per one-way trip through the latency
// proxy) and one keystroke of its search, its query and its rows (under 150 ms). On SQLite and
// on PostgreSQL through a latency proxy at 0, 1 and 5 ms each way, reporting round trips.
#include "consulta_inicio.h"
#include "database_setup.h"
#include "dbconn.h"
#include "demo_security.h"
#include "en_transaccion.h"
#include "insercion_filas.h"
#include "odbc_test_environment.h"
#include "panel_inicio.h"
#include "postgres_server.h"
#include "proxied_postgres.h"
#include "seccion_inicio.h"
#include "texto_busqueda.h"
#include "timpquery.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kCotizaciones = 10000;
constexpr int kGerente = 3;  // cpereira, of "Gerencia" in the demo security data

QString dia(int desde_hoy)
{
    return QStringLiteral("'%1'").arg(
        TDateTime(TDateTime::today().serial() + desde_hoy).format(QStringLiteral("yyyyMMdd")));
}

// The quotations of four staff members in every state, validity ending from 45 days ago to 45
// days ahead, one in three particular; the log of each sent one: the request and, when
// answered, the answer.
void inserto(DBConn &db)
{
    InsercionFilas cotizaciones(
        QStringLiteral("COTI0001"),
        {QStringLiteral("codigo"), QStringLiteral("nombre"), QStringLiteral("tipo_oper"),
         QStringLiteral("vigencia_desde"), QStringLiteral("vigencia_hasta"),
         QStringLiteral("funcionario"), QStringLiteral("fecha"), QStringLiteral("estado"),
         QStringLiteral("padre"), QStringLiteral("observacion"), QStringLiteral("cliente")});
    InsercionFilas log(QStringLiteral("COTI0002"),
                       {QStringLiteral("CodCoti"), QStringLiteral("grupo"), QStringLiteral("estado"),
                        QStringLiteral("usuario"), QStringLiteral("tipo"), QStringLiteral("fecha"),
                        QStringLiteral("observacion")});
    for (int i = 0; i < kCotizaciones; ++i) {
        const int codigo = 1000 + i;
        const int estado = i % 4;
        cotizaciones.agrego({QString::number(codigo),
                             QStringLiteral("'CRÉDITO DOCUMENTARIO %1'").arg(codigo),
                             QStringLiteral("1"), dia(-400), dia(i % 91 - 45),
                             QString::number(1 + i % 4), dia(-(i % 300)), QString::number(estado),
                             QStringLiteral("0"), QStringLiteral("'Observación %1'").arg(i),
                             i % 3 ? QStringLiteral("NULL") : QStringLiteral("'CLIENTE %1'").arg(i % 700)});
        if (estado == 0)
            continue;
        log.agrego({QString::number(codigo), QStringLiteral("1"), QStringLiteral("2"),
                    QString::number(1 + i % 4), QStringLiteral("'A'"),
                    QStringLiteral("'%1'").arg(202601010000LL + i), QStringLiteral("''")});
        log.agrego({QString::number(codigo), QStringLiteral("2"), QString::number(estado),
                    estado == 1 ? QStringLiteral("-1") : QString::number(kGerente),
                    estado == 1 ? QStringLiteral("''") : QStringLiteral("'A'"),
                    QStringLiteral("'%1'").arg(202602010000LL + i), QStringLiteral("'PRECIO'")});
    }
    TImpQuery q(&db);
    en_transaccion(db, [&] {
        cotizaciones.ejecuto(q);
        log.ejecuto(q);
    });
}

// The database of an engine with the demo rows and the generated quotations, made once.
struct Base
{
    std::unique_ptr<PostgresServer> servidor;
    std::unique_ptr<LatencyProxy> proxy;
    DBConn db;
    QString falla;

    explicit Base(bool postgres)
    {
        const QString alias = postgres ? QStringLiteral("qm_home_bench_pg")
                                       : QStringLiteral("qm_home_bench_sqlite");
        if (postgres) {
            servidor = std::make_unique<PostgresServer>();
            falla = servidor->failure();
            if (falla.isEmpty())
                proxy = addProxiedPostgresDataSource(alias, &falla);
        } else {
            OdbcTestEnvironment::instance().addSqliteDataSource(alias);
        }
        TDBParameters parametros;
        parametros.Alias = alias;
        if (!falla.isEmpty() || !db.Connect(parametros, alias)) {
            falla = falla.isEmpty() ? db.lastError() : falla;
            return;
        }
        DatabaseSetup preparo(db, QStringLiteral(QM_SOURCE_DIR));
        for (const QString &base : DatabaseSetup::databaseNames())
            preparo.run(base, true);
        DemoSecurity::prepare(alias, QStringLiteral("cotizaciones"));
        inserto(db);
    }
};

Base &base(bool postgres)
{
    static Base sqlite(false);
    if (!postgres)
        return sqlite;
    static Base pg(true);
    return pg;
}

// Runs medida on the engine's database, counting round trips through the proxy.
template <typename Medida>
void mido(benchmark::State &state, bool postgres, Medida medida)
{
    Base &b = base(postgres);
    if (!b.falla.isEmpty()) {
        state.SkipWithError(b.falla.toStdString().c_str());
        return;
    }
    if (b.proxy)
        startCountingRoundTrips(state, *b.proxy);
    int filas = 0;
    for (auto _ : state)
        filas = medida(b.db);
    if (b.proxy)
        reportRoundTrips(state, *b.proxy);
    state.counters["filas"] = filas;
}

// Every section of a manager, as the panel reads them.
int refresco(DBConn &db)
{
    PanelInicio panel;
    panel.inicio({&db, kGerente, true, std::nullopt, {}});
    int filas = 0;
    for (const char *nombre : {"secPendientesRespuesta", "secRespondidas", "secEsperando",
                               "secEnArmado", "secPorVencer", "secVencidas"})
        filas += panel.seccion(QLatin1String(nombre))->filas().size();
    return filas;
}

// The search after a keystroke: its query and its rows shown. The text matches one quotation,
// so the engine reads and folds every row.
int tecla(DBConn &db)
{
    static SeccionInicio seccion(QStringLiteral("secBusqueda"), {}, QStringLiteral("Fecha"));
    seccion.muestro(ConsultaInicio(&db).busco(TextoBusqueda(QStringLiteral("documentario 10999"))));
    return seccion.filas().size();
}

void BM_RefrescoInicio_SQLite(benchmark::State &state) { mido(state, false, refresco); }
void BM_RefrescoInicio_PostgreSQLThroughProxy(benchmark::State &state) { mido(state, true, refresco); }
void BM_TeclaBusqueda_SQLite(benchmark::State &state) { mido(state, false, tecla); }
void BM_TeclaBusqueda_PostgreSQLThroughProxy(benchmark::State &state) { mido(state, true, tecla); }

BENCHMARK(BM_RefrescoInicio_SQLite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RefrescoInicio_PostgreSQLThroughProxy)
    ->Unit(benchmark::kMillisecond)->ArgName("retardo_ms")->Arg(0)->Arg(1)->Arg(5);
BENCHMARK(BM_TeclaBusqueda_SQLite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TeclaBusqueda_PostgreSQLThroughProxy)
    ->Unit(benchmark::kMillisecond)->ArgName("retardo_ms")->Arg(0)->Arg(1)->Arg(5);

} // namespace
