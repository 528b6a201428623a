// A quotation of 100 billing items from the shipped templates to PDF through the web engine
// (target: under 1 s), in two shapes of item. The engine is started once before measuring, as
// it is after the program's first document.
#include "generador_pdf.h"
#include "tpagebuffer.h"

#include <QDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int kRubros = 100;

const QDir kPlantillas(QStringLiteral(QM_SOURCE_DIR "/templates"));

// Renders one row template cuantas times from the one loaded buffer. The variables are cleared
// before each row, lleno sets them from the row's index, and each rendered row is followed by
// CRLF.
QString filas(const QString &plantilla, int cuantas,
              const std::function<void(TPageBuffer &, int)> &lleno)
{
    TPageBuffer fila;
    fila.SourceFromFile(kPlantillas.filePath(plantilla));
    QString texto;
    for (int i = 0; i < cuantas; ++i) {
        fila.ResetVarVals();
        lleno(fila, i);
        texto += fila.Content() + QStringLiteral("\r\n");
    }
    return texto;
}

// The document written to a temporary file, as the program writes it.
QString documento_de_cien_rubros(int conceptos_por_rubro, int lineas_por_concepto)
{
    // The calculation rows are rendered once and the same text is placed in every concept.
    // Likewise, the concepts text is placed in every item. The document therefore holds 100 ×
    // conceptos × lineas calculation rows: 100 for {1, 1}, and 500 concepts with 1,500 calculation
    // rows for {5, 3}.
    const QString calculo = filas(QStringLiteral("CotiEmpresa.Calculo.html"), lineas_por_concepto,
                                  [](TPageBuffer &p, int k) {
                                      p.SetVarVal(QStringLiteral("condicion"), QStringLiteral("VALOR CIF"));
                                      // Consecutive ranges by row index. For example, k = 0 gives
                                      // 'desde 0.000,00 hasta 1.000,00' and k = 1 gives 'desde
                                      // 1.000,00 hasta 2.000,00'.
                                      p.SetVarVal(QStringLiteral("rango_texto"),
                                                  QStringLiteral("desde %1.000,00 hasta %2.000,00").arg(k).arg(k + 1));
                                      p.SetVarVal(QStringLiteral("tipo_aplica"), QStringLiteral("Porcentual"));
                                      p.SetVarVal(QStringLiteral("valor_texto"), QStringLiteral("1,5 %"));
                                      p.SetVarVal(QStringLiteral("es_sobre"), QStringLiteral("sobre"));
                                      p.SetVarVal(QStringLiteral("sobre"), QStringLiteral("VALOR CIF"));
                                  });
    const QString conceptos = filas(QStringLiteral("CotiEmpresa.Concepto.html"), conceptos_por_rubro,
                                    [&](TPageBuffer &p, int c) {
                                        p.SetVarVal(QStringLiteral("nom_concepto"), QStringLiteral("CONCEPTO %1").arg(c));
                                        p.SetVarVal(QStringLiteral("s_moneda"), QStringLiteral("U$S"));
                                        p.SetVarVal(QStringLiteral("monto_texto"), QStringLiteral("100,00"));
                                        p.SetVarVal(QStringLiteral("sim"), QStringLiteral("X"));
                                        p.SetVarVal(QStringLiteral("ant"), QStringLiteral("No"));
                                        // The concept row receives the calculation rows already
                                        // rendered, as one variable value.
                                        p.SetVarVal(QStringLiteral("lineas_calculo"), calculo);
                                    });
    const QString rubros = filas(QStringLiteral("CotiEmpresa.Rubro.html"), kRubros,
                                 [&](TPageBuffer &p, int r) {
                                     p.SetVarVal(QStringLiteral("nom_rubro"), QStringLiteral("RUBRO %1").arg(r));
                                     p.SetVarVal(QStringLiteral("modo"), QStringLiteral("a) Monto establecido en el rubro"));
                                     p.SetVarVal(QStringLiteral("sign_moneda"), QStringLiteral("U$S"));
                                     p.SetVarVal(QStringLiteral("minimo_texto"), QStringLiteral("150,00"));
                                     p.SetVarVal(QStringLiteral("maximo_texto"), QStringLiteral("5.000,00"));
                                     p.SetVarVal(QStringLiteral("valor_texto"), QStringLiteral("valor fijo 150,00"));
                                     p.SetVarVal(QStringLiteral("abr"), QStringLiteral("No"));
                                     p.SetVarVal(QStringLiteral("iva"), QStringLiteral("X"));
                                     p.SetVarVal(QStringLiteral("observac"), QStringLiteral("Según valor CIF declarado"));
                                     // Each item gets the same concepts text, so only nom_rubro
                                     // differs between items.
                                     p.SetVarVal(QStringLiteral("conceptos"), conceptos);
                                     p.SetVarVal(QStringLiteral("fila_conceptos"), QStringLiteral("con-conceptos"));
                                 });
    TPageBuffer pagina;
    // The outer page is filled last, because its rubros variable needs the full text of all 100
    // items.
    pagina.SourceFromFile(kPlantillas.filePath(QStringLiteral("CotiEmpresa.html")));
    pagina.SetVarVal(QStringLiteral("nombre_coti"), QStringLiteral("TARIFA DE CIEN RUBROS"));
    pagina.SetVarVal(QStringLiteral("rubros"), rubros);
    return pagina.SaveContent(QStringLiteral(".HTML"));
}

void CienRubrosAPdf(benchmark::State &state)
{
    // range(0) is the concepts per item and range(1) the calculation lines per concept, as the two
    // Args pairs give them.
    const QString html = documento_de_cien_rubros(static_cast<int>(state.range(0)),
                                                  static_cast<int>(state.range(1)));
    const GeneradorPdf generador;
    // The result of this untimed call is thrown away. Only the calls inside the loop are measured,
    // and the document is built once for all of them.
    generador.pdf_de(html);
    qint64 bytes = 0;
    for (auto _ : state)
        bytes = generador.pdf_de(html).size();
    // Reports the size of the last PDF made, as a check that both shapes of item produce a
    // document.
    state.counters["bytes"] = static_cast<double>(bytes);
}

} // namespace

// Items of one concept with one calculation line, as most of the office's are, and items of
// five concepts with three lines each (51 pages).
BENCHMARK(CienRubrosAPdf)
    ->ArgNames({"conceptos", "lineas"})
    ->Args({1, 1})
    ->Args({5, 3})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
