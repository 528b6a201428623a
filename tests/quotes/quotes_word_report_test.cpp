// The summary of a particular quotation typed into a word-processor document.
#include "catalogos_globales.h"
#include "cotizaciones_globales.h"
#include "documento_word.h"
#include "quotes_fixture.h"
#include "reporte_word.h"
#include "tcoti_cliente.h"

namespace {

// Each paragraph as its runs, a run as "[b][u]size:text".
QStringList typed(const DocumentoWord &doc)
{
    // One string per paragraph, with "^" in front when centred and runs joined by '|'; a bold,
    // underlined 14-point run "X" in a centred paragraph gives "^bu14:X". The font is checked per
    // run as its own expectation, so a wrong font fails apart from the text compared.
    QStringList paragraphs;
    for (const DocxParagraph &p : doc.paragraphs()) {
        QStringList runs;
        for (const DocxRun &run : p.runs) {
            EXPECT_EQ(run.font, QStringLiteral("Curier New"));
            runs << QStringLiteral("%1%2%3:%4")
                        .arg(run.bold ? "b" : "", run.underline ? "u" : "")
                        .arg(run.size)
                        .arg(run.text);
        }
        paragraphs << (p.alignment == DocxParagraph::Centred ? QStringLiteral("^") : QString())
                          + runs.join(QLatin1Char('|'));
    }
    return paragraphs;
}

class QuotesWordReportTest : public QuotesTest
{
protected:
    void SetUp() override
    {
        QuotesTest::SetUp();
        // Stops if the base setup was skipped or failed, since there is then no database to
        // update.
        if (IsSkipped() || HasFatalFailure())
            return;
        // Gives currency 840 the sign that the report prints next to its amounts and liquidation
        // heading, as in "U$S    150.00".
        run({QStringLiteral("update D0000010 set signo = 'U$S' where codigo = 840")});
        CotiCliente->inicializo();
        // Client and name become the first two centred title lines of every report.
        CotiCliente->cliente = QStringLiteral("IMPORTADORA DEL ESTE S.A.");
        CotiCliente->nombre = QStringLiteral("MARÍTIMA 2026");
    }

    Trubro_facturacion &rubro(const char *nombre, int modo, int moneda, double minimo,
                              double maximo)
    {
        // Appends a new item to the quotation and hands back its rule, so a test can then add
        // concepts or calculation lines to it.
        Trubro_facturacion &r = CotiCliente->rubros.add().rubro;
        r.nombre_cliente = QString::fromUtf8(nombre);
        r.modo_liquidacion = modo;
        r.moneda = moneda;
        r.minimo = minimo;
        r.maximo = maximo;
        return r;
    }
};

// Client and name as bold, underlined 14-point centred lines, then an empty centred paragraph.
const QStringList kTitulo{"^bu14:IMPORTADORA DEL ESTE S.A.", "^bu14:MARÍTIMA 2026", "^"};

TEST_P(QuotesWordReportTest, QuotationWithoutItemsHasOnlyItsTitle)
{
    DocumentoWord doc;
    ReporteWord::escribo(*CotiCliente, doc);
    // With no items, one empty paragraph follows the title.
    EXPECT_EQ(typed(doc), kTitulo + QStringList{""});
}

TEST_P(QuotesWordReportTest, ItemsShowTheirRuleLimitsAndExpenses)
{
    // Mode 2 with a maximum in currency 840 and two concepts, printed as "Traslado de Gastos" with
    // the concepts under "Incluye los gastos"; mode 1 in currency 0 with a minimum and two
    // calculation lines.
    Trubro_facturacion &gastos = rubro("GASTOS PORTUARIOS", 2, 840, 0, 150);
    gastos.conceptos.add().concepto = 1;
    gastos.conceptos.add().concepto = 3;
    Trubro_facturacion &honorarios = rubro("HONORARIOS", 1, 0, 80.5, 0);
    // The first line prints as a fixed value of 150 with four decimals; the second as a 0 to 10000
    // range with 1.5 percent, each item ending in an empty paragraph.
    honorarios.calculo.add(Tlinea_calculo{0, 0, 0, 0, 150, 0});
    honorarios.calculo.add(Tlinea_calculo{1, 0, 10000, 2, 1.5, 2});

    DocumentoWord doc;
    ReporteWord::escribo(*CotiCliente, doc);
    const QStringList expected = kTitulo + QStringList{
                  "b12:GASTOS PORTUARIOS",
                  "bu10:Liquidación U$S: |b10:Traslado de Gastos",
                  "b10:Con un Máximo de: U$S    150.00",
                  "u10:Incluye los gastos",
                  "10:     HONORARIOS DESPACHANTE",
                  "10:     GUÍA DE TRÁNSITO",
                  "",
                  "b12:HONORARIOS",
                  "bu10:Liquidación: ",
                  "b10:     valor fijo   150.0000",
                  "b10:     Si VALOR CIF desde 0 hasta 10000,     1.5000% sobre VALOR FOB",
                  "b10:Con un Mínimo de:      80.50",
                  "b10:solo si el valor resultante de la suma de gastos no supera el monto "
                  "calculado en el rubro.",
                  "",
              };
    EXPECT_EQ(typed(doc), expected);
}

QM_INSTANTIATE_FOR_ENGINES(QuotesWordReportTest);

}  // namespace
