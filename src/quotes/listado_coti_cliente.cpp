/*
 * Builds the HTML report of a client's quotations with estado 2 by nesting three template levels:
 * the page, one block per quotation and one block per billing item. genero loops over the
 * quotations, fila_cotizacion loops over each quotation's items, and fila_rubro fills an item's
 * fields and gets its calculation lines from sentencias. The three queries and the two row buffers
 * are members reused for every row, so each nested loop uses its own query. Magnitude names and
 * currency symbols go through NombresRecordados objects built on the global Variables and Monedas.
 */
#include "listado_coti_cliente.h"

#include "catalogos_globales.h"
#include "cotizaciones_globales.h"
#include "doy_texto_valor.h"
#include "tcotizacion.h"
#include "tmonedas.h"
#include "tvariables.h"

namespace {

const QString kSaltoDeLinea = QStringLiteral("\r\n");

QString monto(double valor)
{
    // Amounts always print with two decimals and a dot, whatever the currency or locale: 1234.5
    // gives "1234.50".
    return QString::number(valor, 'f', 2);
}

}  // namespace

ListadoCotiCliente::ListadoCotiCliente(DBConn *dbCoti)
    : cotizaciones_(dbCoti)
    , rubros_(dbCoti)
    , calculos_(dbCoti)
    , magnitudes_([](int codigo) { return Variables->doy_nombre(codigo); })
    , signos_([](int moneda) { return Monedas->doy_signo_codigo(moneda); })
{
}

std::unique_ptr<TPageBuffer> ListadoCotiCliente::genero(const QString &cliente)
{
    auto pagina = std::make_unique<TPageBuffer>();
    pagina->SourceFromFile(QStringLiteral("Listado.Cliente.html"));
    // The row templates are loaded into member buffers, which fila_cotizacion and fila_rubro fill
    // and render once for each row.
    cotizacion_.SourceFromFile(QStringLiteral("Listado.Cliente.Cotizacion.html"));
    rubro_.SourceFromFile(QStringLiteral("Listado.Cliente.Cotizacion.Rubro.html"));
    pagina->SetVarVal(QStringLiteral("cliente"), cliente.toHtmlEscaped());

    // The client text is quoted with StrQuoted before it goes into the SQL.
    cotizaciones_.setSQL({QStringLiteral("Select * from COTI0001 where cliente=") +
                              cotizaciones_.StrQuoted(cliente),
                          QStringLiteral("And estado=2"), QStringLiteral("Order By Nombre")});
    QStringList filas;
    // Each quotation's HTML is rendered and collected before the next fetch, because every row
    // shares cotizacion_.
    for (cotizaciones_.setActive(true); !cotizaciones_.Eof(); cotizaciones_.Next())
        filas << fila_cotizacion();
    cotizaciones_.Close();
    pagina->SetVarVal(QStringLiteral("cotizaciones"), filas.join(kSaltoDeLinea));
    return pagina;
}

void ListadoCotiCliente::muestro(const QString &cliente)
{
    genero(cliente)->ViewContent(QStringLiteral(".HTML"));
}

QString ListadoCotiCliente::fila_cotizacion()
{
    const int codCoti = cotizaciones_.FieldByName(QStringLiteral("codigo")).AsInteger();
    // cotizacion_ is shared by every quotation row, so the previous quotation's values are reset
    // before it is filled.
    cotizacion_.ResetVarVals();
    cotizacion_.SetVarVal(QStringLiteral("nombre_cot"),
                          cotizaciones_.FieldByName(QStringLiteral("Nombre")).AsString().toHtmlEscaped());
    rubros_.setSQL({QStringLiteral("Select * from COTI0003 where CodCoti=") + QString::number(codCoti),
                    QStringLiteral("Order By Orden")});
    QStringList filas;
    for (rubros_.setActive(true); !rubros_.Eof(); rubros_.Next())
        filas << fila_rubro(codCoti);
    rubros_.Close();
    cotizacion_.SetVarVal(QStringLiteral("rubros"), filas.join(kSaltoDeLinea));
    // Content renders the block now, before the buffer is refilled for the next quotation.
    return cotizacion_.Content();
}

QString ListadoCotiCliente::fila_rubro(int codCoti)
{
    auto campo = [this](const char *nombre) { return rubros_.FieldByName(QString::fromLatin1(nombre)); };
    rubro_.ResetVarVals();
    rubro_.SetVarVal(QStringLiteral("nom_rubro"), campo("nombre_cliente").AsString().toHtmlEscaped());
    rubro_.SetVarVal(QStringLiteral("modo"), Tcotizacion::doy_texto_modo(campo("modo_liquidacion").AsInteger()));
    rubro_.SetVarVal(QStringLiteral("sign_moneda"),
                     signos_.de(campo("moneda").AsInteger()).toHtmlEscaped());
    rubro_.SetVarVal(QStringLiteral("minimo"), monto(campo("minimo").AsFloat()));
    rubro_.SetVarVal(QStringLiteral("maximo"), monto(campo("maximo").AsFloat()));
    // The item's order links it to its calculation lines through the Orden_Rubro column of
    // coti0008.
    rubro_.SetVarVal(QStringLiteral("valor"), sentencias(codCoti, campo("orden").AsInteger()));
    return rubro_.Content();
}

// The descriptions of the item's own calculation lines, separated by "<br>".
QString ListadoCotiCliente::sentencias(int codCoti, int orden)
{
    auto campo = [this](const char *nombre) { return calculos_.FieldByName(QString::fromLatin1(nombre)); };
    calculos_.setSQL({QStringLiteral("Select * from coti0008"),
                      QStringLiteral("Where CodCoti=") + QString::number(codCoti),
                      QStringLiteral("And Orden_Rubro=") + QString::number(orden),
                      QStringLiteral("Order by orden")});
    // The lines are collected first, so that sentencias_html can escape and join them after the
    // query is closed.
    Tlineas_calculos lineas;
    for (calculos_.setActive(true); !calculos_.Eof(); calculos_.Next()) {
        lineas.add(Tlinea_calculo{campo("var_condicion").AsInteger(), campo("desde").AsFloat(),
                                  campo("hasta").AsFloat(), campo("tipo_calculo").AsInteger(),
                                  campo("valor").AsFloat(), campo("sobre_valor").AsInteger()});
    }
    calculos_.Close();
    // Magnitude names are looked up through magnitudes_ rather than by calling Variables directly.
    return sentencias_html([this](int codigo) { return magnitudes_.de(codigo); }, lineas);
}
