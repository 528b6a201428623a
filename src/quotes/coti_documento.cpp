/*
 * Fills a quotation's HTML templates. general or particular picks the template set, loads four
 * TPageBuffers and sets the header variables on the page. It then builds the item rows, each of
 * which builds its concept rows, each of which builds its calculation rows. The item, concept and
 * calculation buffers are members reused for every row: each row resets its buffer, sets its
 * variables and takes Content(). A row must therefore be finished before the next row at its level
 * starts. particular_ is set by the entry method and read while concept rows are built.
 */
#include "coti_documento.h"

#include "catalogos_globales.h"
#include "cotizaciones_globales.h"
#include "doy_texto_valor.h"
#include "identidad_oficina.h"
#include "taduanas.h"
#include "tcoti_cliente.h"
#include "tgastos.h"
#include "tmonedas.h"
#include "ttipo_oper.h"
#include "ttipo_transporte.h"
#include "tvariables.h"

#include <functional>

namespace {

// Concepts are looked up among every company's.
constexpr int kTodasLasEmpresas = -1;

// Always two decimals with a dot, whatever the currency. The "_texto" variables use formato_ with
// the currency's decimals instead.
QString monto(double v)
{
    return QString::number(v, 'f', 2);
}

// Example: a rule value of 0.125 is shown as "0.1250".
QString valor_regla(double v)
{
    return QString::number(v, 'f', 4);
}

QString marca(bool marcado)
{
    return marcado ? QStringLiteral("X") : QStringLiteral(" ");
}

QString si_no(bool si)
{
    return si ? QStringLiteral("Si") : QStringLiteral("No");
}

// A text typed by a user or read from a catalogue, as HTML text.
QString texto(const QString &t)
{
    // Escaping &, <, > and quotes keeps typed or catalogue text from being read as markup inside
    // the page.
    return t.toHtmlEscaped();
}

// The catalogue name of a code, or every entry for codes below 1.
QString nombre_o_todas(int cod, const std::function<QString(int)> &nombre)
{
    // Example: a code of 0 gives "-- Todas --" and nombre is never called.
    return cod < 1 ? QStringLiteral("-- Todas --") : texto(nombre(cod));
}

// The rows of a nested section, one per line.
QString une_filas(const QStringList &filas)
{
    // Rows are joined with CRLF, so the last row has no line end.
    return filas.join(QStringLiteral("\r\n"));
}

}  // namespace

// The lambdas reach the global catalogues only when a name is asked for.
CotiDocumento::CotiDocumento(QString dir_actual)
    : dir_actual_(std::move(dir_actual))
    , magnitudes_([](int codigo) { return Variables->doy_nombre(codigo); })
    , signos_([](int moneda) { return Monedas->doy_signo_codigo(moneda); })
{
}

std::unique_ptr<TPageBuffer> CotiDocumento::general(const Tcotizacion &coti)
{
    // particular_ must be set before pongo_rubros, which reads it through fila_concepto. It stays
    // set until the next document is started.
    particular_ = false;
    auto pag = cargo_plantillas(QStringLiteral("CotiEmpresa"));
    pongo_cabecera(*pag, coti);
    pongo_rubros(*pag, coti.rubros);
    return pag;
}

std::unique_ptr<TPageBuffer> CotiDocumento::particular(const Tcoti_cliente &coti)
{
    particular_ = true;
    // The client is set here because pongo_cabecera, shared with general, sees only the
    // Tcotizacion part.
    auto pag = cargo_plantillas(QStringLiteral("CotiParticular"));
    pag->SetVarVal(QStringLiteral("cliente"), texto(coti.cliente));
    pongo_cabecera(*pag, coti);
    pongo_datos_cliente(*pag, coti);
    pongo_rubros(*pag, coti.rubros);
    return pag;
}

std::unique_ptr<TPageBuffer> CotiDocumento::cargo_plantillas(const QString &prefijo)
{
    // All four file names come from one prefix. Example: CotiEmpresa gives CotiEmpresa.html,
    // CotiEmpresa.Rubro.html, CotiEmpresa.Concepto.html and CotiEmpresa.Calculo.html.
    const QString base = dir_actual_ + QLatin1Char('/') + prefijo;
    auto pag = std::make_unique<TPageBuffer>();
    pag->SourceFromFile(base + QStringLiteral(".html"));
    // The row templates are reloaded for every document, so a general document made after a
    // particular one uses the general rows.
    rubro_.SourceFromFile(base + QStringLiteral(".Rubro.html"));
    concepto_.SourceFromFile(base + QStringLiteral(".Concepto.html"));
    calculo_.SourceFromFile(base + QStringLiteral(".Calculo.html"));
    return pag;
}

void CotiDocumento::pongo_cabecera(TPageBuffer &pag, const Tcotizacion &coti) const
{
    pag.SetVarVal(QStringLiteral("nombre_coti"), texto(coti.nombre));
    pag.SetVarVal(QStringLiteral("tipo_oper"), texto(TipoOper->doy_nombre(coti.tipo_oper)));
    // Operation names are looked up under their type, and sub-operation names under their type and
    // operation.
    pag.SetVarVal(QStringLiteral("oper"),
                  texto(TipoOper->doy_nombre_operacion(coti.tipo_oper, coti.operativa)));
    pag.SetVarVal(QStringLiteral("suboper"),
                  texto(TipoOper->doy_nombre_sub_operacion(coti.tipo_oper, coti.operativa,
                                                           coti.sub_operativa)));
    pag.SetVarVal(QStringLiteral("aduana"), nombre_o_todas(coti.receptoria, [](int cod) {
                      return Aduanas->doy_nombre(cod);
                  }));
    pag.SetVarVal(QStringLiteral("via"), nombre_o_todas(coti.transporte, [](int cod) {
                      return TipoTransporte->doy_nombre(cod);
                  }));
    pag.SetVarVal(QStringLiteral("observa"), texto(coti.observacion));
    pag.SetVarVal(QStringLiteral("vigencia"), coti.vigencia().periodo());
    pongo_datos_documento(pag, coti);
}

void CotiDocumento::pongo_datos_documento(TPageBuffer &pag, const Tcotizacion &coti) const
{
    // A code of 0 or less shows as an empty code.
    pag.SetVarVal(QStringLiteral("codigo"), coti.codigo > 0 ? QString::number(coti.codigo) : QString());
    pag.SetVarVal(QStringLiteral("fecha"), FormatoDocumento::fecha(coti.fecha));
    const Vigencia vigencia = coti.vigencia();
    pag.SetVarVal(QStringLiteral("vigencia_desde"), FormatoDocumento::fecha(vigencia.desde()));
    pag.SetVarVal(QStringLiteral("vigencia_hasta"), FormatoDocumento::vence(vigencia));
    pag.SetVarVal(QStringLiteral("vigencia_texto"), FormatoDocumento::periodo(vigencia));
    // oficina_ writes the office identity variables, which it reads once per CotiDocumento.
    oficina_.pongo_en(pag);
}

void CotiDocumento::pongo_datos_cliente(TPageBuffer &pag, const Tcoti_cliente &coti)
{
    // The parent's name comes from the global quotations object, looked up by the parent code.
    pag.SetVarVal(QStringLiteral("coti_padre"), texto(Cotizacion->doy_nombre_padre(coti.padre)));
    pag.SetVarVal(QStringLiteral("plazo"), QString::number(coti.plazo_pago));
    pag.SetVarVal(QStringLiteral("liq_impuestos"), si_no(coti.liq_comision));
}

void CotiDocumento::pongo_rubros(TPageBuffer &pag, const Trubros &rubros)
{
    QStringList filas;
    for (int i = 0; i < rubros.count(); ++i)
        filas << fila_rubro(rubros.getItem(i).rubro);
    pag.SetVarVal(QStringLiteral("rubros"), une_filas(filas));
}

QString CotiDocumento::fila_rubro(const Trubro_facturacion &rubro)
{
    const int decimales = FormatoDocumento::decimales_moneda(rubro.moneda);
    // Resetting first keeps any variable of the previous item's row from carrying over into this
    // one.
    rubro_.ResetVarVals();
    rubro_.SetVarVal(QStringLiteral("nom_rubro"), texto(rubro.nombre_cliente));
    rubro_.SetVarVal(QStringLiteral("modo"), Tcotizacion::doy_texto_modo(rubro.modo_liquidacion));
    rubro_.SetVarVal(QStringLiteral("sign_moneda"), texto(signos_.de(rubro.moneda)));
    rubro_.SetVarVal(QStringLiteral("minimo"), monto(rubro.minimo));
    rubro_.SetVarVal(QStringLiteral("maximo"), monto(rubro.maximo));
    // valor gets the calculation sentences without the currency's decimals. valor_texto formats
    // the same sentences with those decimals.
    rubro_.SetVarVal(QStringLiteral("valor"), sentencias_html(nombre_magnitud(), rubro.calculo));
    rubro_.SetVarVal(QStringLiteral("minimo_texto"), formato_.monto(rubro.minimo, decimales));
    rubro_.SetVarVal(QStringLiteral("maximo_texto"), formato_.monto(rubro.maximo, decimales));
    rubro_.SetVarVal(QStringLiteral("valor_texto"),
                     formato_.sentencias_html(nombre_magnitud(), rubro.calculo, decimales));
    rubro_.SetVarVal(QStringLiteral("abr"), si_no(rubro.abrir_conceptos));
    // iva starts unmarked here, and fila_concepto marks it when a concept liquidates VAT. It must
    // therefore be set before the concept loop, and the content taken after it.
    rubro_.SetVarVal(QStringLiteral("iva"), marca(false));
    rubro_.SetVarVal(QStringLiteral("cofis"), marca(false));
    rubro_.SetVarVal(QStringLiteral("observac"), texto(rubro.observaciones));
    QStringList filas;
    for (int i = 0; i < rubro.conceptos.count(); ++i)
        filas << fila_concepto(rubro.conceptos.getitem(i));
    rubro_.SetVarVal(QStringLiteral("conceptos"), une_filas(filas));
    // Our templates hide the concepts' table, header included, of an item without concepts.
    rubro_.SetVarVal(QStringLiteral("fila_conceptos"), filas.isEmpty()
                                                           ? QStringLiteral("sin-conceptos")
                                                           : QStringLiteral("con-conceptos"));
    return rubro_.Content();
}

QString CotiDocumento::fila_concepto(const Tlinea_rubro &linea)
{
    concepto_.ResetVarVals();
    // Each code is looked up in the catalogue only the first time; later lines reuse the entry
    // kept in conceptos_.
    const ConceptoMostrado &gasto = concepto(linea.concepto);
    concepto_.SetVarVal(QStringLiteral("nom_concepto"), texto(gasto.nombre));
    concepto_.SetVarVal(QStringLiteral("s_moneda"), texto(signos_.de(linea.moneda)));
    concepto_.SetVarVal(QStringLiteral("monto"), monto(linea.maximo));
    // The calculation lines below use the same decimals, those of this concept line's currency.
    const int decimales = FormatoDocumento::decimales_moneda(linea.moneda);
    concepto_.SetVarVal(QStringLiteral("monto_texto"), formato_.monto(linea.maximo, decimales));
    concepto_.SetVarVal(QStringLiteral("sim"), marca(linea.siempre));
    concepto_.SetVarVal(QStringLiteral("sep"), marca(linea.separa_concepto));
    concepto_.SetVarVal(QStringLiteral("ant"), si_no(linea.anticipa));
    // This only marks and never clears, so one VAT concept marks its whole item.
    if (gasto.liquida_iva)
        rubro_.SetVarVal(QStringLiteral("iva"), marca(true));
    // The tax liquidation columns are filled only in particular documents. In general ones they
    // keep their reset values.
    if (particular_)
        pongo_liquidacion_impuestos(linea);
    concepto_.SetVarVal(QStringLiteral("lineas_calculo"), filas_calculo(linea.lineas, decimales));
    return concepto_.Content();
}

const CotiDocumento::ConceptoMostrado &CotiDocumento::concepto(int codigo)
{
    // A code missing from the catalogue is also remembered, with an empty name and no VAT, so it
    // is not searched for again.
    auto encontrado = conceptos_.constFind(codigo);
    if (encontrado == conceptos_.cend()) {
        ConceptoMostrado mostrado;
        if (Gastos->cargo_cod(kTodasLasEmpresas, codigo))
            mostrado = {Gastos->nombre, Gastos->liqIva() > 0};
        encontrado = conceptos_.insert(codigo, mostrado);
    }
    return *encontrado;
}

void CotiDocumento::pongo_liquidacion_impuestos(const Tlinea_rubro &linea)
{
    concepto_.SetVarVal(QStringLiteral("liq_imp"), si_no(linea.liq_impuestos));
    // The tax base is named only when taxes are liquidated; otherwise it is a blank.
    concepto_.SetVarVal(QStringLiteral("sobre"),
                        linea.liq_impuestos
                            ? Tvariables::doy_sobre_imp_com(linea.sobre_que_liq_impuestos)
                            : QStringLiteral(" "));
}

QString CotiDocumento::filas_calculo(const Tlineas_calculos &lineas, int decimales)
{
    QStringList filas;
    for (int i = 0; i < lineas.count(); ++i)
        filas << fila_calculo(lineas.getitem(i), decimales);
    return une_filas(filas);
}

QString CotiDocumento::fila_calculo(const Tlinea_calculo &linea, int decimales)
{
    // Only calculation types 1 and 2 apply over a base magnitude, so only they show "sobre" and
    // the base's name.
    const bool con_base = linea.tipo_calculo == 1 || linea.tipo_calculo == 2;
    calculo_.ResetVarVals();
    calculo_.SetVarVal(QStringLiteral("condicion"),
                       linea.condicion > 0 ? texto(magnitudes_.de(linea.condicion)) : QString());
    calculo_.SetVarVal(QStringLiteral("desde"), monto(linea.desde));
    calculo_.SetVarVal(QStringLiteral("hasta"), monto(linea.hasta));
    calculo_.SetVarVal(QStringLiteral("tipo_aplica"), Tvariables::doy_tipo_calculo(linea.tipo_calculo));
    calculo_.SetVarVal(QStringLiteral("valor"), valor_regla(linea.valor));
    calculo_.SetVarVal(QStringLiteral("es_sobre"),
                       con_base ? QStringLiteral("sobre") : QStringLiteral(" "));
    calculo_.SetVarVal(QStringLiteral("sobre"),
                       con_base ? texto(magnitudes_.de(linea.sobre)) : QStringLiteral(" "));
    const bool con_rango = linea.condicion > 0;
    calculo_.SetVarVal(QStringLiteral("desde_texto"),
                       con_rango ? formato_.monto(linea.desde, decimales) : QString());
    calculo_.SetVarVal(QStringLiteral("hasta_texto"),
                       con_rango ? formato_.hasta(linea.hasta, decimales) : QString());
    calculo_.SetVarVal(QStringLiteral("rango_texto"),
                       con_rango ? formato_.rango(linea, decimales) : QString());
    calculo_.SetVarVal(QStringLiteral("valor_texto"), formato_.valor(linea, decimales));
    return calculo_.Content();
}

NombreMagnitud CotiDocumento::nombre_magnitud()
{
    // The lambda captures this, so it must not outlive the document. It shares the magnitudes_
    // cache.
    return [this](int codigo) { return magnitudes_.de(codigo); };
}
