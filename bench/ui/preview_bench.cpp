// The editors' "Vista previa" on a general quotation of 20 billing items (the demo's, repeated):
// from a change of a field to the engine having shown the new document, the pane's wait between
// changes included (target: under 300 ms). On the demo catalogues in SQLite.
#include "cotizaciones_globales.h"
#include "database_setup.h"
#include "dbconn.h"
#include "globales.h"
#include "objetos_globales.h"
#include "odbc_test_environment.h"
#include "tcoti_general.h"
#include "tcotizacion.h"
#include "trubro_facturacion.h"
#include "vista_previa.h"

#include <QEventLoop>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kRubros = 20;
constexpr int kMaritimaMontevideo = 1;
constexpr int kUsuario = 4;

// The demo databases on SQLite with the program's shared objects; per-user settings in a
// folder of this run.
class Demo
{
public:
    Demo()
    {
        qputenv("QUORVANTA_ROOT", ajustes_.path().toUtf8());
        const QString alias = QStringLiteral("qm_preview_bench");
        OdbcTestEnvironment::instance().addSqliteDataSource(alias);
        TDBParameters parametros;
        parametros.Alias = alias;
        if (!db_.Connect(parametros, alias)) {
            falla_ = db_.lastError();
            return;
        }
        DatabaseSetup preparo(db_, QStringLiteral(QM_SOURCE_DIR));
        for (const QString &base : DatabaseSetup::databaseNames())
            preparo.run(base, true);
        globales_.creo(&db_, &db_, &db_, &db_);
        DbCoti = DbDua = DbContab = DbAduana = &db_;
        dir_html = QStringLiteral(QM_SOURCE_DIR "/templates");
    }

    const QString &falla() const { return falla_; }

    // The shared general quotation: the demo's, its items repeated up to kRubros.
    void cargo_cotizacion()
    {
        Cotizacion->cargo(kMaritimaMontevideo);
        const int guardados = Cotizacion->rubros.count();
        for (int i = guardados; i < kRubros; ++i) {
            Trubro_facturacion copia(&db_);
            copia.copio(Cotizacion->rubros.getItem(i % guardados).rubro);
            Cotizacion->rubros.add().rubro.copio(copia);
        }
    }

private:
    QTemporaryDir ajustes_;
    DBConn db_;
    ObjetosGlobales globales_;
    QString falla_;
};

void RefrescoVistaPrevia(benchmark::State &state)
{
    static Demo demo;
    if (!demo.falla().isEmpty()) {
        state.SkipWithError(demo.falla().toStdString().c_str());
        return;
    }
    demo.cargo_cotizacion();
    TCoti_General ventana(kUsuario);
    ventana.cargo_form();
    ventana.show();
    ventana.btnVistaPrevia->setChecked(true);
    QEventLoop espera;
    QObject::connect(ventana.vista_previa, &VistaPrevia::refrescada, &espera, &QEventLoop::quit);
    QTimer plazo;
    QObject::connect(&plazo, &QTimer::timeout, &espera, &QEventLoop::quit);
    espera.exec();
    int cambio = 0;
    for (auto _ : state) {
        ventana.observacion->setText(QStringLiteral("Observación %1").arg(++cambio));
        plazo.start(10000);
        espera.exec();
        if (!plazo.isActive()) {
            state.SkipWithError("the preview did not show the change in 10 s");
            break;
        }
    }
    ventana.hide();
}

} // namespace

BENCHMARK(RefrescoVistaPrevia)->Unit(benchmark::kMillisecond)->UseRealTime();
