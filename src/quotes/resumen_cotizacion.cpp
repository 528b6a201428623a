/*
 * Builds the HTML summary of a quotation that the approval mail shows. A first table gives the
 * name, client and validity. A second table has one row per billing item, giving its name,
 * currency sign, minimum, maximum and calculation. Styles are inline on each cell. Variable names
 * and currency signs come from the global catalogues through magnitudes_ and signos_, and amounts
 * and sentences are formatted by formato_.
 */
#include "resumen_cotizacion.h"

#include "catalogos_globales.h"
#include "cotizaciones_globales.h"
#include "tcoti_cliente.h"
#include "tmonedas.h"
#include "tvariables.h"

namespace {

const QString kTabla = QStringLiteral(
    "<table role=\"presentation\" width=\"100%\" cellpadding=\"4\" cellspacing=\"0\" border=\"0\" "
    "style=\"font-family:Arial, Helvetica, sans-serif; font-size:13px; border:1px solid #c8d0da; "
    "margin:0 0 16px 0;\">");
const QString kRotulo = QStringLiteral("style=\"font-weight:bold; width:140px; background:#eef1f5;\"");
const QString kCabecera = QStringLiteral("style=\"background:#1f3a5f; color:#ffffff; text-align:%1;\"");
const QString kImporte = QStringLiteral("style=\"text-align:right; white-space:nowrap;\"");

// A row of the quotation's data; none for an empty value.
QString dato(const QString &rotulo, const QString &valor)
{
    // An empty value drops its row, so a general quotation, whose client is passed empty, has no
    // Cliente row.
    return valor.isEmpty() ? QString()
                           : QStringLiteral("<tr><td %1>%2</td><td>%3</td></tr>\r\n")
                                 .arg(kRotulo, rotulo, valor);
}

QString cabecera(const QString &titulo, const char *alineacion)
{
    // The alignment fills kCabecera's placeholder first, and the styled header cell then takes the
    // title; for example, "right" gives text-align:right.
    return QStringLiteral("<th %1>%2</th>").arg(kCabecera.arg(QLatin1String(alineacion)), titulo);
}

}  // namespace

ResumenCotizacion::ResumenCotizacion()
    : magnitudes_([](int codigo) { return Variables->doy_nombre(codigo); })
    , signos_([](int moneda) { return Monedas->doy_signo_codigo(moneda); })
{
}

QString ResumenCotizacion::general(const Tcotizacion &coti)
{
    return html(coti, QString());
}

QString ResumenCotizacion::particular(const Tcoti_cliente &coti)
{
    // The client is escaped here and the name in html, while the validity and the formatted
    // amounts go in as formato_ and FormatoDocumento give them.
    return html(coti, coti.cliente.toHtmlEscaped());
}

QString ResumenCotizacion::html(const Tcotizacion &coti, const QString &cliente)
{
    return kTabla + QStringLiteral("\r\n") +
           dato(QStringLiteral("Cotización"), coti.nombre.toHtmlEscaped()) +
           dato(QStringLiteral("Cliente"), cliente) +
           dato(QStringLiteral("Vigencia"), FormatoDocumento::periodo(coti.vigencia())) +
           QStringLiteral("</table>\r\n") + kTabla + QStringLiteral("\r\n<tr>") +
           cabecera(QStringLiteral("Rubro"), "left") + cabecera(QStringLiteral("Moneda"), "center") +
           cabecera(QStringLiteral("Mínimo"), "right") + cabecera(QStringLiteral("Máximo"), "right") +
           cabecera(QStringLiteral("Valor"), "left") + QStringLiteral("</tr>\r\n") +
           filas_rubros(coti) + QStringLiteral("</table>");
}

QString ResumenCotizacion::filas_rubros(const Tcotizacion &coti)
{
    // With no billing items, a single row spanning the five columns says so instead of leaving the
    // body empty.
    if (coti.rubros.count() == 0)
        return QStringLiteral("<tr><td colspan=\"5\">Sin rubros de facturación.</td></tr>\r\n");
    QString filas;
    for (int i = 0; i < coti.rubros.count(); ++i)
        filas += fila_rubro(coti.rubros.getItem(i).rubro);
    return filas;
}

QString ResumenCotizacion::fila_rubro(const Trubro_facturacion &rubro)
{
    // The currency's decimals apply to the minimum, the maximum and the calculation sentences
    // alike.
    const int decimales = FormatoDocumento::decimales_moneda(rubro.moneda);
    const NombreMagnitud nombre = [this](int codigo) { return magnitudes_.de(codigo); };
    // kImporte fills both %3 placeholders, right-aligning both amounts without wrapping.
    return QStringLiteral("<tr><td style=\"font-weight:bold;\">%1</td>"
                          "<td style=\"text-align:center;\">%2</td><td %3>%4</td><td %3>%5</td>"
                          "<td>%6</td></tr>\r\n")
        .arg(rubro.nombre_cliente.toHtmlEscaped(), signos_.de(rubro.moneda).toHtmlEscaped(),
             kImporte, formato_.monto(rubro.minimo, decimales),
             formato_.monto(rubro.maximo, decimales),
             formato_.sentencias_html(nombre, rubro.calculo, decimales));
}
