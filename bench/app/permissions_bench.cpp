// The pass of the components on the main window, as a member of "Cotizadores" has it with the
// program's security definition of the demo loaded (every gated window of the program
// registered).
#include "component_applier.h"
#include "dbconn.h"
#include "demo_environment.h"
#include "permission_model.h"
#include "tprincipal.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

constexpr int kPrograma = 5;
constexpr int kCotizador = 1;

struct Principal
{
    Principal()
    {
        const QProcessEnvironment entorno = demoEnvironment();
        if (entorno.isEmpty())
            return;
        for (const char *variable : {"ODBCINI", "QUORVANTA_ROOT"})
            qputenv(variable, entorno.value(QLatin1String(variable)).toLocal8Bit());
        TDBParameters parametros;
        parametros.Alias = QStringLiteral("COTI");
        if (!db.Connect(parametros, parametros.Alias))
            return;
        modelo.cargo(PermissionSession{&db, kPrograma, kCotizador, false, true});
        ventana.show();
        QApplication::setActiveWindow(&ventana);
        QApplication::processEvents();
        listo = modelo.Forms.Count() > 0;
    }

    DBConn db;
    PermissionModel modelo;
    Tprincipal ventana;
    bool listo = false;
};

Principal &principal()
{
    static Principal principal;
    return principal;
}

void BM_PasadaDeLaVentanaPrincipal(benchmark::State &state)
{
    if (!principal().listo) {
        state.SkipWithError("the demo installation could not be made or opened");
        return;
    }
    ComponentApplier aplicador(principal().modelo);
    aplicador.aplico(&principal().ventana);
    for (auto _ : state)
        aplicador.aplico(&principal().ventana);
}
BENCHMARK(BM_PasadaDeLaVentanaPrincipal);

}  // namespace
