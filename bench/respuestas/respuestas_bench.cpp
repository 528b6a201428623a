// Managers answering through the answer service: 20 clients at once, each posting the answer
// form of quotations of its own, against PostgreSQL over loopback. Reported: answers per second
// and the 99th-percentile latency of an answer (target under 50 ms). PostgreSQL runs on a
// server of this run only, started with the tests' script; without one the benchmark is skipped.
#include "bench_statements.h"
#include "curl_session.h"
#include "database_setup.h"
#include "dbconn.h"
#include "demo_security.h"
#include "odbc_test_environment.h"
#include "postgres_server.h"
#include "servicio_respuestas.h"
#include "timpquery.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QUrl>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <latch>
#include <memory>
#include <thread>
#include <vector>

namespace {

// 20 clients × 25 answers need 500 pending quotations. They are coded from kFirstCode (1000) to
// 1499, and client c answers codes 1000 + 25c to 1024 + 25c, so no two clients touch the same
// quotation.
constexpr int kClients = 20;
constexpr int kAnswersPerClient = 25;
constexpr int kFirstCode = 1000;
// Every token is signed for this user, so each answer is given as that manager.
constexpr int kManager = 4;  // a manager of the demo's "Gerencia"
// This is written as the date of each request row in the log and signed into every token, so the
// two must stay the same value.
const QString kRequestDate = QStringLiteral("202612131015");
// The service is configured with the same secret the clients sign with, so their tokens can be
// checked.
const QByteArray kSecret = QByteArrayLiteral("secreto-del-banco-de-pruebas-32-bytes-o-mas");

using Clock = std::chrono::steady_clock;

// The quotations the clients answer, each pending with its request in the log.
QStringList pendingQuotations()
{
    // Each code gets three statements: the quotation, with estado 1; its group 1 log row, with
    // estado 2 and the request date; and its group 2 log row, still pending, with estado 1 and
    // usuario -1. That makes 1,500 statements in all.
    QStringList statements;
    for (int code = kFirstCode; code < kFirstCode + kClients * kAnswersPerClient; ++code) {
        statements
            << QStringLiteral("insert into COTI0001 (codigo, nombre, tipo_oper, operativa, "
                              "sub_operativa, receptoria, transporte, vigencia_desde, vigencia_hasta, "
                              "funcionario, fecha, estado, padre, observacion) values (%1, "
                              "'PENDIENTE %1', 1, 1, 11, 1, 1, '20260101', '20261231', 1, "
                              "'20261213', 1, 0, '')")
                   .arg(code)
            << QStringLiteral("insert into COTI0002 (CodCoti, grupo, estado, usuario, tipo, fecha, "
                              "observacion) values (%1, 1, 2, 1, 'A', '%2', '')")
                   .arg(code)
                   .arg(kRequestDate)
            << QStringLiteral("insert into COTI0002 (CodCoti, grupo, estado, usuario, tipo, fecha, "
                              "observacion) values (%1, 2, 1, -1, '', '189912300000', '')")
                   .arg(code);
    }
    return statements;
}

// Back to pending before each round.
const QStringList kReset{
    QStringLiteral("update COTI0001 set estado=1 where codigo >= %1").arg(kFirstCode),
    QStringLiteral("update COTI0002 set estado=1, usuario=-1, tipo='', fecha='189912300000' "
                   "where grupo=2 and CodCoti >= %1")
        .arg(kFirstCode)};

// The PostgreSQL database with the demo rows and the pending quotations, and the service on it.
class Office
{
public:
    // Each step stops at the first failure and leaves its reason in failure_, so the benchmark can
    // skip and say why. The pending rows are inserted once; later rounds only put them back to
    // pending through kReset.
    Office()
    {
        failure_ = server_.failure();
        if (!failure_.isEmpty())
            return;
        const QString alias = QStringLiteral("qm_respuestas_bench_pg");
        if (!OdbcTestEnvironment::instance().addPostgresDataSource(alias)) {
            failure_ = OdbcTestEnvironment::instance().postgresUnavailableReason();
            return;
        }
        parameters_.Alias = alias;
        if (!db_.Connect(parameters_, alias)) {
            failure_ = db_.lastError();
            return;
        }
        DatabaseSetup setup(db_, QStringLiteral(QM_SOURCE_DIR));
        for (const QString &database : DatabaseSetup::databaseNames())
            setup.run(database, true);
        // Prepares the demo's security definition on the same alias. The answering manager belongs
        // to it.
        DemoSecurity::prepare(alias, QStringLiteral("cotizaciones"));
        run_in_one_transaction(db_, pendingQuotations());
        ServicioRespuestas::Configuracion configuracion;
        configuracion.secreto = kSecret;
        configuracion.base = parameters_;
        service_ = std::make_unique<ServicioRespuestas>(configuracion);
        // failure_ is handed to inicio to report into. When start-up fails, the service is
        // dropped.
        if (!service_->inicio(failure_))
            service_.reset();
    }

    const QString &failure() const { return failure_; }
    void reset() { run_in_one_transaction(db_, kReset); }
    // Used only after failure() has been checked empty.
    int port() const { return service_->puerto(); }

private:
    // Declared first, so the server is started before anything connects to it and is destroyed
    // after the connection and the service.
    PostgresServer server_;
    TDBParameters parameters_;
    DBConn db_;
    std::unique_ptr<ServicioRespuestas> service_;
    QString failure_;
};

// Builds a form body from a token signed for the quotation, the manager, the request date and the
// current time. It also carries the token's form value, decision A and a fixed comment. Both token
// values are percent-encoded.
QByteArray answerForm(const TokenRespuesta &tokens, int code)
{
    const QString token = tokens.firmo({code, kManager, kRequestDate, QDateTime::currentSecsSinceEpoch()});
    return "t=" + QUrl::toPercentEncoding(token) + "&f=" +
           QUrl::toPercentEncoding(tokens.valor_formulario(token)) +
           "&decision=A&comentario=Aprobada";
}

// One client's answers, each timed from the request to the page.
std::vector<double> answer(int client, int port, std::latch &start)
{
    // Each client thread has its own token signer and HTTP session, so the threads share no client
    // state.
    const TokenRespuesta tokens(kSecret, 30);
    CurlSession session;
    std::vector<double> milliseconds;
    // Every client waits here until all 20 have arrived, so the posts start together. Session
    // set-up is outside the per-answer times.
    start.arrive_and_wait();
    for (int i = 0; i < kAnswersPerClient; ++i) {
        CurlSession::Request request;
        request.url = QStringLiteral("http://127.0.0.1:%1/respuesta").arg(port);
        request.method = CurlSession::Method::Post;
        request.body = answerForm(tokens, kFirstCode + client * kAnswersPerClient + i);
        request.headers = {QStringLiteral("Content-Type: application/x-www-form-urlencoded")};
        QByteArray page;
        const auto begin = Clock::now();
        // Any status other than 200 returns an empty vector. The benchmark then sees fewer than 25
        // times and stops.
        if (session.perform(request, page) != 200)
            return {};
        milliseconds.push_back(std::chrono::duration<double, std::milli>(Clock::now() - begin).count());
    }
    return milliseconds;
}

void BM_TwentyManagersAnswering(benchmark::State &state)
{
    // Built on the first call: server, schema, demo rows, pending quotations and service.
    static Office office;
    if (!office.failure().isEmpty()) {
        state.SkipWithError(office.failure().toStdString().c_str());
        return;
    }
    std::vector<double> latencies;
    double seconds = 0;
    for (auto _ : state) {
        // Puts every quotation back to pending before the clients start, so each round answers the
        // same 500.
        office.reset();
        std::latch start(kClients);
        std::vector<std::vector<double>> results(kClients);
        std::vector<std::thread> clients;
        const auto begin = Clock::now();
        for (int client = 0; client < kClients; ++client)
            clients.emplace_back([&, client] { results[client] = answer(client, office.port(), start); });
        for (std::thread &client : clients)
            client.join();
        const double round = std::chrono::duration<double>(Clock::now() - begin).count();
        // The manual time of a round runs from before the threads are started to after all are
        // joined, so thread start-up is included.
        state.SetIterationTime(round);
        seconds += round;
        for (const std::vector<double> &result : results) {
            if (result.size() != kAnswersPerClient) {
                state.SkipWithError("an answer was not recorded");
                return;
            }
            latencies.insert(latencies.end(), result.begin(), result.end());
        }
    }
    // After the 3 rounds there are 1,500 times. The p99 is the sorted time at index 1,500 × 99 /
    // 100 = 1,485, and the median is the one at index 750.
    std::sort(latencies.begin(), latencies.end());
    // Answers over the summed round time. For example, 1,500 answers in 3 s of rounds gives 500
    // per second.
    state.counters["answers_per_s"] = double(latencies.size()) / seconds;
    state.counters["p99_ms"] = latencies[latencies.size() * 99 / 100];
    state.counters["median_ms"] = latencies[latencies.size() / 2];
}
// Three fixed rounds. Each one is timed by SetIterationTime instead of the library's clock.
BENCHMARK(BM_TwentyManagersAnswering)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    // The service logs every answer and its notice to the author; not the benchmark's output.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
