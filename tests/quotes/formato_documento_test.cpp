// Numbers, ranges, percentages and periods as the documents a client reads write them.
#include "formato_documento.h"

#include <QDate>

#include <gtest/gtest.h>

namespace {

// es_UY groups thousands with '.' and marks decimals with ',', as the expected texts show.
const QLocale kUruguay(QStringLiteral("es_UY"));

// Names the magnitude of a calculation line: code 1 reads VALOR CIF, every other code VALOR FOB.
QString magnitud(int codigo)
{
    return codigo == 1 ? QStringLiteral("VALOR CIF") : QStringLiteral("VALOR FOB");
}

TDateTime dia(int anio, int mes, int d)
{
    return TDateTime::fromDate(QDate(anio, mes, d));
}

}  // namespace

// The value is rounded to the given decimals: 1234.5 with 0 gives 1.235, 999.994 with 2 gives
// 999,99, and -0.001 becomes 0,00 with no minus sign. The separators follow the locale passed in.
TEST(FormatoDocumentoTest, AmountsAreGroupedWithTheCurrencysDecimalsInTheOfficesFormat)
{
    const struct
    {
        QLocale puesto;
        double valor;
        int decimales;
        const char *esperado;
    } casos[] = {
        {kUruguay, 1234.5, 2, "1.234,50"},
        {kUruguay, 1234567.891, 3, "1.234.567,891"},
        {kUruguay, 1234.5, 0, "1.235"},
        {kUruguay, 999.994, 2, "999,99"},
        {kUruguay, -1234.5, 2, "-1.234,50"},
        {kUruguay, 0, 2, "0,00"},
        {kUruguay, -0.001, 2, "0,00"},
        {kUruguay, 9999999999.0, 2, "9.999.999.999,00"},
        {QLocale(QStringLiteral("en_US")), 1234.5, 2, "1,234.50"},
        {QLocale::c(), 1234567.5, 2, "1,234,567.50"},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.puesto.name().toStdString() + " " + std::to_string(caso.valor));
        EXPECT_EQ(FormatoDocumento(caso.puesto).monto(caso.valor, caso.decimales),
                  QString::fromUtf8(caso.esperado));
    }
}

// 9999999999 and anything above it read "en adelante"; 9999999998.99 is still written as a number.
TEST(FormatoDocumentoTest, TheOpenBoundAndAnythingAboveItReadEnAdelante)
{
    const FormatoDocumento formato(kUruguay);
    const struct
    {
        double hasta;
        const char *esperado;
    } casos[] = {
        {9999999999.0, "en adelante"},
        {1e11, "en adelante"},
        {9999999998.99, "9.999.999.998,99"},
        {10000, "10.000,00"},
        {0, "0,00"},
    };
    for (const auto &caso : casos)
        EXPECT_EQ(formato.hasta(caso.hasta, 2), QString::fromUtf8(caso.esperado)) << caso.hasta;
}

// porcentaje keeps only the decimals a value has, up to four: 12 gives "12 %", 1.5 gives "1,5 %",
// 1.23456 rounds to "1,2346 %", and 1250 is grouped as "1.250 %".
TEST(FormatoDocumentoTest, PercentagesKeepOnlyTheDecimalsTheyHave)
{
    const struct
    {
        QLocale puesto;
        double valor;
        const char *esperado;
    } casos[] = {
        {kUruguay, 1.5, "1,5 %"},
        {kUruguay, 12, "12 %"},
        {kUruguay, 0.125, "0,125 %"},
        {kUruguay, 0, "0 %"},
        {kUruguay, 1.23456, "1,2346 %"},
        {kUruguay, 1250, "1.250 %"},
        {kUruguay, -0.5, "-0,5 %"},
        {QLocale(QStringLiteral("en_US")), 1.5, "1.5 %"},
        {QLocale(QStringLiteral("en_US")), 10, "10 %"},
    };
    for (const auto &caso : casos)
        EXPECT_EQ(FormatoDocumento(caso.puesto).porcentaje(caso.valor),
                  QString::fromUtf8(caso.esperado))
            << caso.valor;
}

// Each numeric code maps to its decimal count; code 0 gets two.
TEST(FormatoDocumentoTest, CurrenciesHaveTheirIsoDecimals)
{
    const struct
    {
        int moneda;
        int decimales;
    } casos[] = {
        {840, 2}, {858, 2}, {902, 2}, {32, 2}, {0, 2},    // dollar, Uruguayan peso, euro, ...
        {392, 0}, {152, 0}, {600, 0},                     // yen, Chilean peso, guaraní
        {414, 3}, {48, 3}, {788, 3},                      // Kuwaiti and Bahraini dinars, Tunisian
    };
    for (const auto &caso : casos)
        EXPECT_EQ(FormatoDocumento::decimales_moneda(caso.moneda), caso.decimales) << caso.moneda;
}

// As the cases show, the fourth value picks the wording: 0 a fixed value, 1 "por", 2 a percentage
// "sobre", and 3 only the condition. A first value of 1 adds the "Si ... desde ... hasta" range
// from the second and third values, with the open bound reading "en adelante". The decimals apply
// to bounds and amounts but not to percentages.
TEST(FormatoDocumentoTest, CalculationLinesReadAsSentencesAndValues)
{
    const FormatoDocumento formato(kUruguay);
    const struct
    {
        Tlinea_calculo linea;
        int decimales;
        const char *sentencia;
        const char *valor;
    } casos[] = {
        {{0, 0, 0, 0, 150, 0}, 2, "valor fijo 150,00", "150,00"},
        {{0, 0, 0, 1, 12, 2}, 0, "12 por VALOR FOB", "12"},
        {{1, 0, 10000, 2, 1.5, 2}, 2, "Si VALOR CIF desde 0,00 hasta 10.000,00: 1,5 % sobre VALOR FOB",
         "1,5 %"},
        {{1, 10000, 9999999999.0, 2, 0.125, 2}, 2,
         "Si VALOR CIF desde 10.000,00 en adelante: 0,125 % sobre VALOR FOB", "0,125 %"},
        {{1, 1, 9999999999.0, 1, 85, 2}, 3, "Si VALOR CIF desde 1,000 en adelante: 85,000 por VALOR FOB",
         "85,000"},
        {{1, 0, 5, 3, 1, 0}, 2, "Si VALOR CIF desde 0,00 hasta 5,00", "1,00"},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.sentencia);
        EXPECT_EQ(formato.sentencia(magnitud, caso.linea, caso.decimales),
                  QString::fromUtf8(caso.sentencia));
        EXPECT_EQ(formato.valor(caso.linea, caso.decimales), QString::fromUtf8(caso.valor));
    }
}

// A missing end drops that end from the period; 30/12/1899 to 09/01/1900 also reads "sin
// vencimiento", as does a period with no dates.
TEST(FormatoDocumentoTest, ValidityPeriodsSaySinVencimientoWithoutALastDay)
{
    const struct
    {
        TDateTime desde;
        TDateTime hasta;
        const char *periodo;
        const char *vence;
    } casos[] = {
        {dia(2026, 1, 1), dia(2026, 12, 31), "del 01/01/2026 al 31/12/2026", "31/12/2026"},
        {dia(2026, 3, 1), TDateTime(), "desde 01/03/2026, sin vencimiento", "sin vencimiento"},
        {TDateTime(), dia(2026, 12, 31), "hasta 31/12/2026", "31/12/2026"},
        {TDateTime(), TDateTime(), "sin vencimiento", "sin vencimiento"},
        {dia(1899, 12, 30), dia(1900, 1, 9), "sin vencimiento", "sin vencimiento"},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.periodo);
        const Vigencia vigencia(caso.desde, caso.hasta);
        EXPECT_EQ(FormatoDocumento::periodo(vigencia), QString::fromUtf8(caso.periodo));
        EXPECT_EQ(FormatoDocumento::vence(vigencia), QString::fromUtf8(caso.vence));
    }
    // fecha writes dd/MM/yyyy, and an empty TDateTime gives an empty string.
    EXPECT_EQ(FormatoDocumento::fecha(dia(2025, 12, 15)), QStringLiteral("15/12/2025"));
    EXPECT_EQ(FormatoDocumento::fecha(TDateTime()), QString());
}
