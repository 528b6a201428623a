/*
 * Types a particular quotation into the document through DocumentoWord, setting the current font
 * and alignment before each part. The title is centred, bold and underlined in 14 points. Each
 * billing item follows at 10 points, with its name in bold 12. Every whole line goes through
 * linea, which types the text and ends the paragraph.
 */
#include "reporte_word.h"

#include "catalogos_globales.h"
#include "cotizaciones_globales.h"
#include "documento_word.h"
#include "doy_texto_valor.h"
#include "tcoti_cliente.h"
#include "tgastos.h"
#include "tmonedas.h"

namespace {

const QString kFuente = QStringLiteral("Curier New");
const QString kSangria = QStringLiteral("     ");

}  // namespace

void ReporteWord::escribo(const Tcoti_cliente &coti, DocumentoWord &doc)
{
    escribo_titulo(coti, doc);
    // The body font is set whole after the title, which clears its bold and underline.
    doc.Font = DocumentoWord::Fuente{kFuente, 10, false, false};
    doc.Alignment = DocxParagraph::Left;
    for (int i = 0; i < coti.rubros.count(); ++i)
        escribo_rubro(coti.rubros.getItem(i).rubro, doc);
}

void ReporteWord::escribo_titulo(const Tcoti_cliente &coti, DocumentoWord &doc)
{
    doc.Font = DocumentoWord::Fuente{kFuente, 14, true, true};
    doc.Alignment = DocxParagraph::Centred;
    linea(coti.cliente, doc);
    linea(coti.nombre, doc);
    doc.TypeParagraph();
}

void ReporteWord::escribo_rubro(const Trubro_facturacion &rubro, DocumentoWord &doc)
{
    // A currency code of zero or less gives no sign, so the liquidation heading and the limits
    // print without one.
    const QString signo = rubro.moneda > 0 ? Monedas->doy_signo_codigo(rubro.moneda) : QString();
    // Bold stays on through the liquidation, calculation and limit lines and is cleared only
    // before the expenses.
    doc.Font.Bold = true;
    doc.Font.Size = 12;
    linea(rubro.nombre_cliente, doc);
    doc.Font.Size = 10;
    escribo_liquidacion(rubro, signo, doc);
    for (int i = 0; i < rubro.calculo.count(); ++i)
        linea(kSangria + doy_texto_valor(*Variables, rubro.calculo.getitem(i)), doc);
    if (rubro.minimo > 0)
        escribo_limite(QStringLiteral("Con un Mínimo de: "), rubro.minimo, signo, doc);
    if (rubro.maximo > 0)
        escribo_limite(QStringLiteral("Con un Máximo de: "), rubro.maximo, signo, doc);
    // modo_liquidacion 1 adds the condition line, while 2 marks the liquidation as a transfer of
    // expenses in escribo_liquidacion.
    if (rubro.modo_liquidacion == 1)
        linea(QStringLiteral("solo si el valor resultante de la suma de gastos no supera el monto "
                             "calculado en el rubro."),
              doc);
    doc.Font.Bold = false;
    escribo_gastos(rubro, doc);
}

void ReporteWord::escribo_liquidacion(const Trubro_facturacion &rubro, const QString &signo,
                                      DocumentoWord &doc)
{
    doc.Font.Underline = true;
    doc.TypeText(rubro.moneda > 0 ? QStringLiteral("Liquidación ") + signo + QStringLiteral(": ")
                                  : QStringLiteral("Liquidación: "));
    doc.Font.Underline = false;
    if (rubro.modo_liquidacion == 2)
        doc.TypeText(QStringLiteral("Traslado de Gastos"));
    doc.TypeParagraph();
}

// The amount with two decimals, right-aligned in ten characters.
void ReporteWord::escribo_limite(const QString &rotulo, double monto, const QString &signo,
                                 DocumentoWord &doc)
{
    // For example, 1500 with the sign "U$S" gives "U$S   1500.00", padded on the left with three
    // spaces.
    linea(rotulo + signo + QStringLiteral("%1").arg(monto, 10, 'f', 2), doc);
}

void ReporteWord::escribo_gastos(const Trubro_facturacion &rubro, DocumentoWord &doc)
{
    // An item with no expense concepts writes nothing here, not even the heading or the closing
    // blank paragraph.
    if (rubro.conceptos.count() == 0)
        return;
    doc.Font.Underline = true;
    doc.TypeText(QStringLiteral("Incluye los gastos"));
    doc.Font.Underline = false;
    doc.TypeParagraph();
    for (int i = 0; i < rubro.conceptos.count(); ++i)
        linea(kSangria + Gastos->doy_nombre(rubro.conceptos.getitem(i).concepto), doc);
    doc.TypeParagraph();
}

void ReporteWord::linea(const QString &texto, DocumentoWord &doc)
{
    doc.TypeText(texto);
    doc.TypeParagraph();
}
