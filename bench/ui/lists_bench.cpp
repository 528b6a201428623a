// The lists that grow with the office's data, as the user meets them: opening the general
// quotation picker ("Selección de Cotización") until its first screen shows, with 200,000
// quotations stored, and the listing ("Listado") of 10,000 particular quotations, its first
// screen and every row (what its report prints). On SQLite, on PostgreSQL over loopback and
// through a latency proxy at the delay of the benchmark's argument (0, 1 and 5 ms each way),
// reporting round trips. PostgreSQL runs on a server of this run only; without one its
// benchmarks are skipped, saying why.
#include "database_setup.h"
#include "dbconn.h"
#include "en_transaccion.h"
#include "globales.h"
#include "insercion_filas.h"
#include "lista_paginada.h"
#include "objetos_globales.h"
#include "odbc_test_environment.h"
#include "postgres_server.h"
#include "proxied_postgres.h"
#include "timpquery.h"
#include "tlistado.h"
#include "tsel_coti.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTreeWidget>

#include <benchmark/benchmark.h>

#include <functional>
#include <map>
#include <memory>

namespace {

constexpr int kGuardadas = 200000;
constexpr int kParticulares = 10000;  // the listing's

enum class Motor { SQLite, PostgreSQL, PostgreSQLConRetardo };

// kGuardadas quotations: the particular ones first, made in January 2026, the general ones
// made before; operations and customs offices of the demo catalogues in turn.
void inserto_cotizaciones(DBConn &db)
{
    InsercionFilas filas(QStringLiteral("COTI0001"),
                         {QStringLiteral("codigo"), QStringLiteral("nombre"), QStringLiteral("tipo_oper"),
                           QStringLiteral("operativa"), QStringLiteral("sub_operativa"),
                           QStringLiteral("receptoria"), QStringLiteral("transporte"),
                           QStringLiteral("vigencia_desde"), QStringLiteral("vigencia_hasta"),
                           QStringLiteral("funcionario"), QStringLiteral("fecha"), QStringLiteral("estado"),
                           QStringLiteral("padre"), QStringLiteral("cliente")});
    for (int i = 0; i < kGuardadas; ++i) {
        const bool particular = i < kParticulares;
        filas.agrego({QString::number(100000 + i), QStringLiteral("'COTIZACION %1'").arg(100000 + i),
                      QStringLiteral("1"), QString::number(1 + i % 4), QStringLiteral("0"),
                      QString::number(1 + i % 5), QStringLiteral("1"), QStringLiteral("'20260101'"),
                      QStringLiteral("'20261231'"), QStringLiteral("1"),
                      particular ? QStringLiteral("'20260105'") : QStringLiteral("'20250105'"),
                      QString::number(i % 4), QStringLiteral("0"),
                      particular ? QStringLiteral("'CLIENTE %1'").arg(i % 500) : QStringLiteral("NULL")});
    }
    TImpQuery q(&db);
    en_transaccion(db, [&] { filas.ejecuto(q); });
}

// One database per engine with the demo rows and kGuardadas quotations, made on first use;
// the program's shared objects and its quotation connection on the engine being measured.
class Bases
{
public:
    // Null, with the reason in why, when the engine cannot be reached.
    DBConn *activo(Motor motor, QString *why)
    {
        DBConn *db = abro(motor, why);
        if (db && (!globales_ || activo_ != motor)) {
            globales_.reset();
            globales_ = std::make_unique<ObjetosGlobales>();
            globales_->creo(db, db, db, db);
            DbCoti = DbDua = DbContab = DbAduana = db;
            activo_ = motor;
        }
        return db;
    }

    LatencyProxy *proxy(Motor motor) const
    {
        return motor == Motor::PostgreSQLConRetardo ? proxy_.get() : nullptr;
    }

private:
    DBConn *abro(Motor motor, QString *why)
    {
        std::unique_ptr<DBConn> &db = conexiones_[motor];
        if (db)
            return db.get();
        const QString alias = QStringLiteral("qm_lists_bench_%1").arg(int(motor));
        if (!agrego_origen(motor, alias, why))
            return nullptr;
        db = std::make_unique<DBConn>();
        TDBParameters parametros;
        parametros.Alias = alias;
        if (!db->Connect(parametros, alias)) {
            *why = db->lastError();
            db.reset();
            return nullptr;
        }
        DatabaseSetup preparo(*db, QStringLiteral(QM_SOURCE_DIR));
        for (const QString &base : DatabaseSetup::databaseNames())
            preparo.run(base, true);
        inserto_cotizaciones(*db);
        return db.get();
    }

    bool agrego_origen(Motor motor, const QString &alias, QString *why)
    {
        OdbcTestEnvironment &entorno = OdbcTestEnvironment::instance();
        if (motor == Motor::SQLite) {
            entorno.addSqliteDataSource(alias);
            return true;
        }
        if (!servidor_)
            servidor_ = std::make_unique<PostgresServer>();
        *why = servidor_->failure();
        if (!why->isEmpty())
            return false;
        if (motor == Motor::PostgreSQLConRetardo) {
            proxy_ = addProxiedPostgresDataSource(alias, why);
            return proxy_ != nullptr;
        }
        if (!entorno.addPostgresDataSource(alias))
            *why = entorno.postgresUnavailableReason();
        return why->isEmpty();
    }

    // In the order they must be made: the server outlives the proxy, the proxy the
    // connections, and they the shared objects on them.
    std::unique_ptr<PostgresServer> servidor_;
    std::unique_ptr<LatencyProxy> proxy_;
    std::map<Motor, std::unique_ptr<DBConn>> conexiones_;
    std::unique_ptr<ObjetosGlobales> globales_;
    Motor activo_ = Motor::SQLite;
};

// Opens the picker as the main window does and shows its first screen.
int primera_pantalla_selector()
{
    TSelCoti ventana;
    ventana.show();
    ventana.btnBuscarClick();
    return ventana.lista->topLevelItemCount();
}

// The listing of every client's quotations of January 2026, of any validity, as shown.
std::unique_ptr<Tlistado> listado()
{
    auto ventana = std::make_unique<Tlistado>();
    ventana->cargo_form();
    ventana->fdesde->setText(QStringLiteral("01/01/2026"));
    ventana->fhasta->setText(QStringLiteral("31/01/2026"));
    ventana->vigentes->setChecked(false);
    ventana->show();
    return ventana;
}

int primera_pantalla_listado()
{
    const std::unique_ptr<Tlistado> ventana = listado();
    ventana->btnBuscarClick();
    return ventana->lista->topLevelItemCount();
}

int todo_el_listado()
{
    const std::unique_ptr<Tlistado> ventana = listado();
    ventana->btnBuscarClick();
    return ventana->lista->findChild<ListaPaginada *>()->todas().count();
}

void mido(benchmark::State &state, Bases &bases, Motor motor, int (*lista)())
{
    QString why;
    if (!bases.activo(motor, &why)) {
        state.SkipWithError(why.toStdString().c_str());
        return;
    }
    LatencyProxy *proxy = bases.proxy(motor);
    if (proxy)
        startCountingRoundTrips(state, *proxy);
    int filas = 0;
    for (auto _ : state)
        filas = lista();
    if (proxy)
        reportRoundTrips(state, *proxy);
    state.counters["filas"] = filas;
}

} // namespace

int main(int argc, char **argv)
{
    OdbcTestEnvironment::instance();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplicacion(argc, argv);
    Bases bases;
    for (const auto &[motor, nombre] :
         {std::pair{Motor::SQLite, "SQLite"}, std::pair{Motor::PostgreSQL, "PostgreSQL"},
          std::pair{Motor::PostgreSQLConRetardo, "PostgreSQLThroughProxy"}}) {
        for (const auto &[medida, lista] :
             {std::pair{"SelCotiPrimeraPantalla200000", &primera_pantalla_selector},
              std::pair{"ListadoPrimeraPantalla10000", &primera_pantalla_listado},
              std::pair{"ListadoCompleto10000", &todo_el_listado}}) {
            benchmark::internal::Benchmark *registrado = benchmark::RegisterBenchmark(
                (std::string(medida) + "/" + nombre).c_str(), mido, std::ref(bases), motor, lista);
            registrado->Unit(benchmark::kMillisecond);
            if (motor == Motor::PostgreSQLConRetardo)
                registrado->ArgName("retardo_ms")->Arg(0)->Arg(1)->Arg(5);
        }
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
