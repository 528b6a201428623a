// Filling the client list (10,000 clients) and the concept lists (2,000 concepts) on SQLite.
#include "database_setup.h"
#include "dbconn.h"
#include "item_list.h"
#include "odbc_test_environment.h"
#include "tgastos.h"
#include "timportador.h"
#include "timpquery.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

namespace {

constexpr int kClients = 10000;
constexpr int kConcepts = 2000;
constexpr int kEmpresa = 1;

// Runs count statements numbered 1 to count inside one transaction on one TImpQuery, each
// statement replacing the query's SQL before it runs.
void insertRows(DBConn &db, int count, const std::function<QString(int)> &statement)
{
    TImpQuery q(&db, true);
    db.BeginTransaction();
    for (int i = 1; i <= count; ++i) {
        q.SQL = QStringList{statement(i)};
        q.ExecSQL();
    }
    db.EndTransaction();
}

// The declarations database with the program's catalogue objects created on it, then filled.
struct Catalogs
{
    DBConn db;
    std::unique_ptr<Timportador> importador;
    std::unique_ptr<Tgastos> gastos;

    Catalogs()
    {
        const QString alias = QStringLiteral("qm_catalog_bench");
        OdbcTestEnvironment::instance().addSqliteDataSource(alias);
        TDBParameters parameters;
        parameters.Alias = alias;
        if (!db.Connect(parameters, alias))
            qFatal("cannot open the benchmark database: %s", qPrintable(db.lastError()));
        DatabaseSetup(db, QStringLiteral(QM_SOURCE_DIR)).run(QStringLiteral("dua"), false);
        importador = std::make_unique<Timportador>(&db, &db);
        gastos = std::make_unique<Tgastos>(&db, &db, &db);
        // Client i gets code i and a name padded to five digits from kClients - i. For example, i
        // = 3 gives 'CLIENTE 09997' and i = 10000 gives 'CLIENTE 00000', so names run opposite to
        // codes. Every tenth client (10, 20, …) is inserted with anulado 1.
        insertRows(db, kClients, [](int i) {
            return QStringLiteral("insert into DUA00004 (codigo, tipo, nombre, anulado, codcli) "
                                  "values ('%1', 4, 'CLIENTE %2', %3, %1)")
                .arg(i)
                .arg(kClients - i, 5, 10, QLatin1Char('0'))
                .arg(i % 10 == 0 ? 1 : 0);
        });
        // Every concept is active, in currency 858, with sistema 0, and named after its code.
        insertRows(db, kConcepts, [](int i) {
            return QStringLiteral("insert into D0000012 (codigo, nombre, sistema, activo, moneda) "
                                  "values (%1, 'CONCEPTO %1', 0, 1, 858)")
                .arg(i);
        });
        // All concepts are tied to company kEmpresa. Even codes get tipoConcepto 6 and odd codes
        // get 2, so each type holds 1,000 of the 2,000 rows.
        insertRows(db, kConcepts, [](int i) {
            return QStringLiteral("insert into DUA00141 (concepto, empresa, tipoConcepto) "
                                  "values (%1, %2, %3)")
                .arg(i)
                .arg(kEmpresa)
                .arg(i % 2 == 0 ? 6 : 2);
        });
    }
};

Catalogs &catalogs()
{
    // Built on the first call and shared by all four list benchmarks, so the database is created
    // and filled only once per run.
    static Catalogs instance;
    return instance;
}

// Fills one list the way a window does.
struct ListFill
{
    const char *name;
    std::function<void(Catalogs &, ItemList &)> fill;
};

const ListFill kFills[] = {
    {"ClientList", [](Catalogs &c, ItemList &l) { c.importador->cargo_combo(l, true); }},
    {"ConceptCombo", [](Catalogs &c, ItemList &l) { c.gastos->cargo_combo(l, true, false); }},
    {"ConceptListOfCompany", [](Catalogs &c, ItemList &l) { c.gastos->cargo_lista(kEmpresa, l); }},
    {"ConceptsForBillingItems", [](Catalogs &c, ItemList &l) { c.gastos->cargo_combo_cotizacion(l); }},
};

void fillList(benchmark::State &state, const ListFill &fill)
{
    // The same list is filled again on each iteration. The items processed are the iterations
    // times the count left in the list after the last fill.
    ItemList lista;
    for (auto _ : state)
        fill.fill(catalogs(), lista);
    state.SetItemsProcessed(state.iterations() * lista.count());
}

}  // namespace

int main(int argc, char **argv)
{
    OdbcTestEnvironment::instance();
    QCoreApplication application(argc, argv);
    // One benchmark is registered per kFills entry, named after it and passed the entry. This
    // happens before Initialize, so command-line filters can select them by name.
    for (const ListFill &fill : kFills)
        benchmark::RegisterBenchmark(fill.name, fillList, fill)->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
