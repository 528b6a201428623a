// Opening a quotation's editor over the office network: loading the quotation and filling the
// editor's lists take a bounded number of round trips, not one per item or per choice.
#include "cotizaciones_globales.h"
#include "editor_fixture.h"
#include "tcoti_general.h"
#include "tcotizacion.h"

#include <QTreeWidget>

namespace {

constexpr int kRubros = 20;

using EditorRoundTripsTest = EditorTest;

TEST_P(EditorRoundTripsTest, OpeningTheGeneralEditorOnATwentyItemQuotation)
{
    ASSERT_TRUE(Cotizacion->cargo(1));
    Cotizacion->codigo = 0;
    Cotizacion->nombre = QStringLiteral("VEINTE RUBROS");
    while (Cotizacion->rubros.count() < kRubros)
        Cotizacion->rubros.add().rubro.copio(Cotizacion->rubros.getItem(0).rubro);
    Cotizacion->salvo();
    const int codigo = Cotizacion->codigo;

    proxy()->resetCounts();
    ASSERT_TRUE(Cotizacion->cargo(codigo));
    TCoti_General editor(1);
    editor.alta = false;
    editor.cargo_form();
    const long long viajes = proxy()->roundTrips();

    EXPECT_EQ(editor.lista->topLevelItemCount(), kRubros);
    RecordProperty("round_trips", static_cast<int>(viajes));
    EXPECT_LE(viajes, 35);  // 24 when written
}

INSTANTIATE_TEST_SUITE_P(Engines, EditorRoundTripsTest,
                         ::testing::Values(Engine::PostgreSQLThroughProxy), engineName);

}  // namespace
