/*
 * Holds one billing item with its concept lines and calculation lines, and converts it to and from
 * table rows. agrego_filas flattens the item into the four row lists of FilasRubros, numbering
 * concepts and calculation lines from 1 in their in-memory order. Loading goes the other way:
 * leo_concepto and leo_calculo each append one line per row read. tomo_indicador fills a missing
 * tax indicator from a map supplied by the caller. cargo_lista and cargo_combo fill a list with
 * the stored item names through cons.
 */
#include "trubro_facturacion.h"

#include "filas_rubros.h"
#include "item_list.h"

namespace {

QString numero(int n) { return QString::number(n); }

QString bit(bool b) { return b ? QStringLiteral("1") : QStringLiteral("0"); }

QStringList valores_calculo(const Tlinea_calculo &l)
{
    // Shared by the concept and item calculation rows, so both row lists carry these six fields in
    // the same order after their key columns.
    return {numero(l.condicion), TImpQuery::FloatToStr(l.desde), TImpQuery::FloatToStr(l.hasta),
            numero(l.tipo_calculo), TImpQuery::FloatToStr(l.valor), numero(l.sobre)};
}

}  // namespace

Trubro_facturacion::Trubro_facturacion(DBConn *dbName) : cons(dbName), cons1(dbName) {}

// IndFact is not reset here. Trubros::leo_rubro sets it from the row right after calling this.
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

void Trubro_facturacion::abro(TImpQuery &q, const QStringList &sql)
{
    // Closing first lets the same query be reopened with new SQL even if an earlier read left it
    // active.
    q.Close();
    q.SQL = sql;
    q.setActive(true);
}

void Trubro_facturacion::agrego_filas(int CodCoti, int Orden, FilasRubros &filas) const
{
    // Text fields go through StrQuoted, numbers are written as plain digits, and each flag is
    // written as "1" or "0".
    filas.rubros.agrego({numero(CodCoti), numero(Orden), cons.StrQuoted(nombre_cliente),
                         numero(modo_liquidacion), numero(moneda), TImpQuery::FloatToStr(minimo),
                         TImpQuery::FloatToStr(maximo), cons.StrQuoted(observaciones),
                         bit(abrir_conceptos), numero(IndFact)});
    for (int i = 0; i < conceptos.count(); ++i) {
        const Tlinea_rubro &linea = conceptos.getitem(i);
        // Concept positions start at 1. For example, the third concept of item 2 is keyed
        // (CodCoti, 2, 3), and Trubros::cargo reads it back into index 2 of conceptos.
        filas.conceptos.agrego({numero(CodCoti), numero(Orden), numero(i + 1), numero(linea.concepto),
                                TImpQuery::FloatToStr(linea.maximo), numero(linea.moneda),
                                bit(linea.siempre), bit(linea.separa_concepto), bit(linea.anticipa),
                                bit(linea.liq_impuestos), numero(linea.sobre_que_liq_impuestos)});
        // A concept's calculation lines are keyed by item position, concept position and their own
        // position, all starting at 1.
        for (int j = 0; j < linea.lineas.count(); ++j)
            filas.calculos_conceptos.agrego(QStringList{numero(CodCoti), numero(Orden), numero(i + 1),
                                                        numero(j + 1)}
                                            + valores_calculo(linea.lineas.getitem(j)));
    }
    for (int j = 0; j < calculo.count(); ++j)
        filas.calculos_rubros.agrego(QStringList{numero(CodCoti), numero(Orden), numero(j + 1)}
                                     + valores_calculo(calculo.getitem(j)));
}

void Trubro_facturacion::leo_concepto(const TImpQuery &q)
{
    Tlinea_rubro &linea = conceptos.add();
    linea.concepto = q.FieldByName("concepto").AsInteger();
    linea.moneda = q.FieldByName("moneda").AsInteger();
    linea.maximo = q.FieldByName("maximo").AsFloat();
    // Flags are stored as integers; any positive value reads as true, and zero or a negative value
    // reads as false.
    linea.siempre = q.FieldByName("siempre_cobra").AsInteger() > 0;
    linea.separa_concepto = q.FieldByName("separa_concepto").AsInteger() > 0;
    linea.anticipa = q.FieldByName("anticipa").AsInteger() > 0;
    linea.liq_impuestos = q.FieldByName("liq_impuestos").AsInteger() > 0;
    linea.sobre_que_liq_impuestos = q.FieldByName("sobre_liquida").AsInteger();
}

void Trubro_facturacion::tomo_indicador(const QHash<int, int> &indicadores)
{
    // A set indicator is never changed, so its concepts need no look-up.
    for (int i = 0; i < conceptos.count() && IndFact == 0; ++i) {
        const auto encontrado = indicadores.constFind(conceptos.getitem(i).concepto);
        if (encontrado != indicadores.cend())
            IndFact = *encontrado == 1 ? 10 : *encontrado;
    }
}

void Trubro_facturacion::leo_calculo(const TImpQuery &q, Tlineas_calculos &lineas,
                                     const QString &col_condicion, const QString &col_sobre)
{
    Tlinea_calculo &l = lineas.add();
    l.condicion = q.FieldByName(col_condicion).AsInteger();
    l.desde = q.FieldByName("desde").AsFloat();
    l.hasta = q.FieldByName("hasta").AsFloat();
    l.tipo_calculo = q.FieldByName("tipo_calculo").AsInteger();
    l.valor = q.FieldByName("valor").AsFloat();
    l.sobre = q.FieldByName(col_sobre).AsInteger();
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
    // A linear scan that stops at the first concept with that code.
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
    // The list is cleared first, so it holds only the names from this read.
    lista.clear();
    QStringList sql{QStringLiteral("Select * from COTI0003")};
    // With an empty order the names come in whatever order the database returns the rows.
    if (!orden.isEmpty())
        sql << orden;
    abro(cons, sql);
    while (!cons.Eof()) {
        lista.add(cons.FieldByName("nombre_cliente").AsString());
        cons.Next();
    }
    cons.Close();
}
