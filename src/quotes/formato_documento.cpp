/*
 * Formats amounts, percentages, ranges, calculation-line sentences and dates for client documents,
 * using a locale kept with thousands grouping on. An amount is first rounded to the requested
 * decimals and then printed in fixed notation. A percentage goes through the same amount path with
 * four decimals and then has its trailing zeros trimmed. sentencia joins the line's value text to
 * an optional condition range, and the date helpers treat a zero date as an absent bound.
 */
#include "formato_documento.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

// One currency code with the number of decimals its amounts use; a currency missing from the table
// gets kDecimalesComunes.
struct DecimalesIso
{
    int moneda;
    int decimales;
};

// The ISO 4217 currencies whose amounts do not have two decimals.
constexpr DecimalesIso kOtrosDecimales[] = {
    {48, 3},  {108, 0}, {152, 0}, {174, 0}, {262, 0}, {324, 0}, {352, 0}, {368, 3},
    {392, 0}, {400, 3}, {410, 0}, {414, 3}, {434, 3}, {512, 3}, {548, 0}, {600, 0},
    {646, 0}, {704, 0}, {788, 3}, {800, 0}, {950, 0}, {952, 0}, {953, 0},
};

constexpr int kDecimalesComunes = 2;
// Rule values are kept with four decimals.
constexpr int kDecimalesPorcentaje = 4;

// The value rounded to those decimals, without a negative zero.
double redondeado(double valor, int decimales)
{
    const double escala = std::pow(10.0, decimales);
    // The value is scaled, rounded and scaled back: 1234.5678 with 2 decimals gives 123456.78,
    // which rounds to 123457 and so to 1234.57.
    const double r = std::round(valor * escala) / escala;
    // A small negative such as -0.001 rounds to -0.0, which could print with a sign; comparing
    // with zero returns a plain 0 instead.
    return r == 0 ? 0.0 : r;
}

}  // namespace

FormatoDocumento::FormatoDocumento(const QLocale &puesto) : puesto_(puesto)
{
    // Only the member copy has its options reset, so the caller's locale keeps its own options.
    puesto_.setNumberOptions(QLocale::DefaultNumberOptions);  // group thousands everywhere
}

int FormatoDocumento::decimales_moneda(int moneda)
{
    const auto *encontrada = std::find_if(std::begin(kOtrosDecimales), std::end(kOtrosDecimales),
                                          [moneda](const DecimalesIso &d) { return d.moneda == moneda; });
    // The table is searched linearly; a code not in it, including 0 or a negative code, gives 2.
    return encontrada == std::end(kOtrosDecimales) ? kDecimalesComunes : encontrada->decimales;
}

QString FormatoDocumento::monto(double valor, int decimales) const
{
    return puesto_.toString(redondeado(valor, decimales), 'f', decimales);
}

QString FormatoDocumento::hasta(double valor, int decimales) const
{
    return valor >= hasta_abierto ? QStringLiteral("en adelante") : monto(valor, decimales);
}

QString FormatoDocumento::porcentaje(double valor) const
{
    QString texto = monto(valor, kDecimalesPorcentaje);
    const QString decimal = puesto_.decimalPoint();
    // Four decimals are always present, so trimming stops at the separator: 2 gives "2,0000", then
    // "2,", then "2"; 1.5 gives "1,5"; 0 gives "0".
    while (texto.endsWith(puesto_.zeroDigit()))
        texto.chop(puesto_.zeroDigit().size());
    if (texto.endsWith(decimal))
        texto.chop(decimal.size());
    return texto + QStringLiteral(" %");
}

QString FormatoDocumento::valor(const Tlinea_calculo &linea, int decimales) const
{
    // Type 2 is shown as a percentage and ignores decimales; every other type is shown as an
    // amount.
    return linea.tipo_calculo == 2 ? porcentaje(linea.valor) : monto(linea.valor, decimales);
}

QString FormatoDocumento::sentencia(const NombreMagnitud &nombre, const Tlinea_calculo &linea,
                                   int decimales) const
{
    QString aplica;
    switch (linea.tipo_calculo) {
    case 0: aplica = QStringLiteral("valor fijo ") + monto(linea.valor, decimales); break;
    case 1: aplica = monto(linea.valor, decimales) + QStringLiteral(" por ") + nombre(linea.sobre); break;
    case 2: aplica = porcentaje(linea.valor) + QStringLiteral(" sobre ") + nombre(linea.sobre); break;
    default: break;
    }
    // A condition of 0 or below means an unconditional line, so the value text is returned alone.
    // For an unknown type that text is empty.
    if (linea.condicion < 1)
        return aplica;
    const QString condicion = QStringLiteral("Si ") + nombre(linea.condicion) + QLatin1Char(' ') +
                              rango(linea, decimales);
    // When the type is unknown, only the condition is written, without the colon.
    return aplica.isEmpty() ? condicion : condicion + QStringLiteral(": ") + aplica;
}

QString FormatoDocumento::sentencias_html(const NombreMagnitud &nombre,
                                          const Tlineas_calculos &lineas, int decimales) const
{
    QStringList textos;
    for (int i = 0; i < lineas.count(); ++i)
        textos << sentencia(nombre, lineas.getitem(i), decimales).toHtmlEscaped();
    return textos.join(QStringLiteral("<br>"));
}

QString FormatoDocumento::rango(const Tlinea_calculo &linea, int decimales) const
{
    // For an open range the word "hasta" is left out, because hasta() already gives "en adelante":
    // "desde 0,00 en adelante".
    const bool abierto = linea.hasta >= hasta_abierto;
    return QStringLiteral("desde ") + monto(linea.desde, decimales) +
           (abierto ? QStringLiteral(" ") : QStringLiteral(" hasta ")) + hasta(linea.hasta, decimales);
}

QString FormatoDocumento::fecha(TDateTime dia)
{
    // A date that Vigencia::es_dia rejects gives an empty string, not a formatted date.
    return Vigencia::es_dia(dia) ? dia.format(QStringLiteral("dd/MM/yyyy")) : QString();
}

QString FormatoDocumento::vence(const Vigencia &vigencia)
{
    return vigencia.hasta().isZero() ? QStringLiteral("sin vencimiento") : fecha(vigencia.hasta());
}

QString FormatoDocumento::periodo(const Vigencia &vigencia)
{
    const bool con_fin = !vigencia.hasta().isZero();
    // With no start date, the text is "hasta <end>", or, with no end date either, the "sin
    // vencimiento" that vence gives.
    if (vigencia.desde().isZero())
        return con_fin ? QStringLiteral("hasta ") + fecha(vigencia.hasta()) : vence(vigencia);
    const QString desde = fecha(vigencia.desde());
    return con_fin ? QStringLiteral("del %1 al %2").arg(desde, fecha(vigencia.hasta()))
                   : QStringLiteral("desde %1, sin vencimiento").arg(desde);
}
