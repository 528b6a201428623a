// Saving and loading a quotation over the office network: the round trips grow with the tables,
// not with the rows. A quotation of 100 billing items (500 concepts, 1,700 calculation lines)
// through the latency proxy.
#include "cotizaciones_globales.h"
#include "quotes_fixture.h"
#include "tcotizacion.h"
#include "tpagebuffer.h"

namespace {

constexpr int kRubros = 100;

void agrego_lineas(Tlineas_calculos &lineas, int cuantas)
{
    for (int k = 0; k < cuantas; ++k)
        lineas.add(Tlinea_calculo{1, k * 1000.0, (k + 1) * 1000.0, 1, 1.5 + k, 2});
}

void armo_cien_rubros(Tcotizacion &coti)
{
    coti.inicializo();
    coti.nombre = QStringLiteral("TARIFA DE CIEN RUBROS");
    coti.tipo_oper = 1;
    coti.operativa = 1;
    for (int i = 0; i < kRubros; ++i) {
        Trubro_facturacion &rubro = coti.rubros.add().rubro;
        rubro.nombre_cliente = QStringLiteral("RUBRO %1").arg(i);
        rubro.IndFact = i % 10 == 0 ? 0 : 3;  // some take their indicator from their concepts
        for (int c = 0; c < 5; ++c) {
            Tlinea_rubro &concepto = rubro.conceptos.add();
            concepto.concepto = c % 3 + 1;
            agrego_lineas(concepto.lineas, 3);
        }
        agrego_lineas(rubro.calculo, 2);
    }
}

using QuotesRoundTripsTest = QuotesTest;

TEST_P(QuotesRoundTripsTest, SaveAndLoadTakeAFewRoundTripsPerTable)
{
    armo_cien_rubros(*Cotizacion);
    proxy()->resetCounts();
    Cotizacion->salvo();
    const long long guardar = proxy()->roundTrips();
    proxy()->resetCounts();
    ASSERT_TRUE(Cotizacion->cargo(Cotizacion->codigo));
    const long long cargar = proxy()->roundTrips();
    proxy()->resetCounts();
    Cotizacion->salvo();  // a stored quotation is locked and checked first
    const long long guardar_otra_vez = proxy()->roundTrips();

    EXPECT_EQ(Cotizacion->rubros.count(), kRubros);
    EXPECT_EQ(countRows(QStringLiteral("from COTI0007 where CodCoti=%1").arg(Cotizacion->codigo)),
              kRubros * 15);
    // 16 and 12 when written; a statement per row would be thousands.
    EXPECT_LE(guardar, 30);
    EXPECT_LE(cargar, 20);
    EXPECT_LE(guardar_otra_vez, guardar + 2);
    RecordProperty("round_trips_save", static_cast<int>(guardar));
    RecordProperty("round_trips_load", static_cast<int>(cargar));
    RecordProperty("round_trips_save_stored", static_cast<int>(guardar_otra_vez));
}

// The document names each concept, currency and magnitude once, however many rows show it.
TEST_P(QuotesRoundTripsTest, TheDocumentOfAHundredItemsTakesAFewRoundTrips)
{
    armo_cien_rubros(*Cotizacion);
    Cotizacion->salvo();
    proxy()->resetCounts();
    const std::unique_ptr<TPageBuffer> documento =
        Cotizacion->genero_coti(qEnvironmentVariable("QM_SOURCE_DIR") + QStringLiteral("/templates"));
    const long long viajes = proxy()->roundTrips();

    EXPECT_EQ(documento->Content().count(QStringLiteral("RUBRO ")), kRubros);
    RecordProperty("round_trips", static_cast<int>(viajes));
    EXPECT_LE(viajes, 30);  // 16 when written
}

INSTANTIATE_TEST_SUITE_P(Engines, QuotesRoundTripsTest,
                         ::testing::Values(Engine::PostgreSQLThroughProxy), engineName);

}  // namespace
