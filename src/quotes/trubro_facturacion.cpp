#include "trubro_facturacion.h"

#include "item_list.h"
#include "tgastos.h"

namespace {

QString numero(int n) { return QString::number(n); }

QString bit(bool b) { return b ? QStringLiteral("1") : QStringLiteral("0"); }

QString valores_calculo(const Tlinea_calculo &l)
{
    return numero(l.condicion) + ", " + TImpQuery::FloatToStr(l.desde) + ", "
           + TImpQuery::FloatToStr(l.hasta) + ", " + numero(l.tipo_calculo) + ", "
           + TImpQuery::FloatToStr(l.valor) + ", " + numero(l.sobre) + ")";
}

}  // namespace

Trubro_facturacion::Trubro_facturacion(DBConn *dbName) : cons(dbName), cons1(dbName) {}

void Trubro_facturacion::inicializo()
{
    nombre_cliente.clear();
    observaciones.clear();
    modo_liquidacion = -1;
    moneda = 0;
    abrir_conceptos = false;
    minimo = 0;
    maximo = 0;
    conceptos.clear();
    calculo.clear();
}

void Trubro_facturacion::ejecuto(TImpQuery &q, const QStringList &sql)
{
    q.Close();
    q.SQL = sql;
    q.ExecSQL();
}

void Trubro_facturacion::abro(TImpQuery &q, const QStringList &sql)
{
    q.Close();
    q.SQL = sql;
    q.setActive(true);
}

void Trubro_facturacion::salvo(int CodCoti, int Orden)
{
    ejecuto(cons, {"INSERT INTO COTI0003 (CodCoti, Orden) VALUES (" + numero(CodCoti) + ","
                       + numero(Orden) + ")"});
    ejecuto(cons, {"update COTI0003 set",
                   "nombre_cliente=" + cons.StrQuoted(nombre_cliente) + ",",
                   "modo_liquidacion=" + numero(modo_liquidacion) + ",",
                   "moneda=" + numero(moneda) + ",",
                   "minimo=" + TImpQuery::FloatToStr(minimo) + ",",
                   "maximo=" + TImpQuery::FloatToStr(maximo) + ",",
                   "observa=" + cons.StrQuoted(observaciones) + ",",
                   "abrir_conceptos=" + bit(abrir_conceptos) + ",",
                   "indfact=" + numero(IndFact),
                   "where codcoti=" + numero(CodCoti), "and orden=" + numero(Orden)});
    for (int i = 0; i < conceptos.count(); ++i)
        salvo_concepto(CodCoti, Orden, i + 1, conceptos.getitem(i));
    for (int j = 0; j < calculo.count(); ++j)
        ejecuto(cons, {"Insert Into COTI0008 (CodCoti, Orden_Rubro,",
                       "Orden, var_condicion, desde, hasta, tipo_calculo, valor, sobre_valor)",
                       "values(" + numero(CodCoti) + ", " + numero(Orden) + ", " + numero(j + 1)
                           + ", " + valores_calculo(calculo.getitem(j))});
}

void Trubro_facturacion::salvo_concepto(int CodCoti, int Orden, int posicion,
                                        const Tlinea_rubro &linea)
{
    ejecuto(cons, {"Insert Into COTI0004(CodCoti, Orden_Rubro,",
                   "Orden, concepto, maximo, moneda, siempre_cobra, separa_concepto, anticipa, "
                   "liq_impuestos, sobre_liquida)",
                   "values(" + numero(CodCoti) + ", " + numero(Orden) + ", " + numero(posicion)
                       + ", " + numero(linea.concepto) + ", "
                       + TImpQuery::FloatToStr(linea.maximo) + ", " + numero(linea.moneda) + ", "
                       + bit(linea.siempre) + ", " + bit(linea.separa_concepto) + ", "
                       + bit(linea.anticipa) + ", " + bit(linea.liq_impuestos) + ", "
                       + numero(linea.sobre_que_liq_impuestos) + ")"});
    for (int j = 0; j < linea.lineas.count(); ++j)
        ejecuto(cons1, {"Insert Into COTI0007 (CodCoti, OrdenRubro,",
                        "OrdenConc, Orden, condicion, desde, hasta, tipo_calculo, valor, sobre)",
                        "values(" + numero(CodCoti) + ", " + numero(Orden) + ", "
                            + numero(posicion) + ", " + numero(j + 1) + ", "
                            + valores_calculo(linea.lineas.getitem(j))});
}

void Trubro_facturacion::cargo_lineas(int CodCoti, int Orden, Tgastos &gastos)
{
    cargo_conceptos(CodCoti, Orden, gastos);
    abro(cons, {"Select * from COTI0008", "Where CodCoti=" + numero(CodCoti),
                "And Orden_rubro=" + numero(Orden), "Order By Orden"});
    leo_calculos(cons, calculo, QStringLiteral("var_condicion"), QStringLiteral("sobre_valor"));
    cons.Close();
}

void Trubro_facturacion::cargo_conceptos(int CodCoti, int Orden, Tgastos &gastos)
{
    abro(cons, {"Select * from COTI0004", "Where CodCoti=" + numero(CodCoti),
                "And Orden_rubro=" + numero(Orden), "Order By Orden"});
    while (!cons.Eof()) {
        Tlinea_rubro &linea = conceptos.add();
        linea.concepto = cons.FieldByName("concepto").AsInteger();
        linea.moneda = cons.FieldByName("moneda").AsInteger();
        linea.maximo = cons.FieldByName("maximo").AsFloat();
        linea.siempre = cons.FieldByName("siempre_cobra").AsInteger() > 0;
        linea.separa_concepto = cons.FieldByName("separa_concepto").AsInteger() > 0;
        linea.anticipa = cons.FieldByName("anticipa").AsInteger() > 0;
        linea.liq_impuestos = cons.FieldByName("liq_impuestos").AsInteger() > 0;
        linea.sobre_que_liq_impuestos = cons.FieldByName("sobre_liquida").AsInteger();
        tomo_indicador(linea.concepto, gastos);
        abro(cons1, {"Select * from COTI0007", "Where CodCoti=" + numero(CodCoti),
                     "And OrdenRubro=" + numero(Orden),
                     "And OrdenConc=" + numero(conceptos.count()), "Order By Orden"});
        leo_calculos(cons1, linea.lineas, QStringLiteral("condicion"), QStringLiteral("sobre"));
        cons1.Close();
        cons.Next();
    }
    cons.Close();
}

void Trubro_facturacion::tomo_indicador(int concepto, Tgastos &gastos)
{
    // A set indicator is never changed, so its concepts need no look-up.
    if (IndFact != 0 || !gastos.cargo_cod(0, concepto))
        return;
    IndFact = gastos.indfac == 1 ? 10 : gastos.indfac;
}

void Trubro_facturacion::leo_calculos(TImpQuery &q, Tlineas_calculos &lineas,
                                      const QString &col_condicion, const QString &col_sobre)
{
    while (!q.Eof()) {
        Tlinea_calculo &l = lineas.add();
        l.condicion = q.FieldByName(col_condicion).AsInteger();
        l.desde = q.FieldByName("desde").AsFloat();
        l.hasta = q.FieldByName("hasta").AsFloat();
        l.tipo_calculo = q.FieldByName("tipo_calculo").AsInteger();
        l.valor = q.FieldByName("valor").AsFloat();
        l.sobre = q.FieldByName(col_sobre).AsInteger();
        q.Next();
    }
}

void Trubro_facturacion::copio(const Trubro_facturacion &src)
{
    nombre_cliente = src.nombre_cliente;
    modo_liquidacion = src.modo_liquidacion;
    moneda = src.moneda;
    minimo = src.minimo;
    maximo = src.maximo;
    IndFact = src.IndFact;
    abrir_conceptos = src.abrir_conceptos;
    observaciones = src.observaciones;
    conceptos = src.conceptos;
    calculo = src.calculo;
}

bool Trubro_facturacion::existe_concepto(int conc) const
{
    for (int i = 0; i < conceptos.count(); ++i)
        if (conceptos.getitem(i).concepto == conc)
            return true;
    return false;
}

void Trubro_facturacion::cargo_lista(ItemList &lista)
{
    cargo_nombres(lista, {});
}

void Trubro_facturacion::cargo_combo(ItemList &combo)
{
    cargo_nombres(combo, QStringLiteral("Order by Nombre_Cliente"));
}

void Trubro_facturacion::cargo_nombres(ItemList &lista, const QString &orden)
{
    lista.clear();
    QStringList sql{QStringLiteral("Select * from COTI0003")};
    if (!orden.isEmpty())
        sql << orden;
    abro(cons, sql);
    while (!cons.Eof()) {
        lista.add(cons.FieldByName("nombre_cliente").AsString());
        cons.Next();
    }
    cons.Close();
}
