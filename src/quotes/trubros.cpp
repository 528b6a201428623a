/*
 * Keeps the billing items of one quotation in order and moves them to and from four tables, all
 * through one query, cons. salvo deletes every stored row of the quotation and rewrites them from
 * memory, with positions 1, 2, 3 following the collection order. cargo reads each table once and
 * attaches every row, by its stored positions, to the matching item and concept. The item table
 * must therefore be read before the tables that refer to it, and concepts before their calculation
 * lines. After loading, the items without a tax indicator get one from gastos in a single look-up.
 */
#include "trubros.h"

#include "filas_rubros.h"
#include "tgastos.h"

Trubros::Trubros(DBConn *dbCoti) : db_(dbCoti), cons(dbCoti) {}

Trubro &Trubros::add()
{
    // Each item is built on the quotation database given to the constructor, so its own queries
    // use that connection.
    return items_.add(db_);
}

void Trubros::copiar(const Trubros &r)
{
    // Existing items are dropped first. Each source item is then copied through copio into a newly
    // made item, keeping the same order.
    clear();
    for (int i = 0; i < r.count(); ++i)
        add().rubro.copio(r.getItem(i).rubro);
}

void Trubros::elimino(int CodCoti)
{
    for (const char *tabla : {"COTI0003", "COTI0004", "COTI0008", "COTI0007"}) {
        cons.Close();
        cons.SQL = QStringList{QStringLiteral("Delete from ") + tabla,
                               "where CodCoti=" + QString::number(CodCoti)};
        cons.ExecSQL();
    }
}

void Trubros::salvo(int CodCoti)
{
    // Deleting first means items removed from memory leave no rows behind. Every remaining row is
    // then rebuilt with fresh positions.
    elimino(CodCoti);
    FilasRubros filas;
    for (int i = 0; i < count(); ++i)
        getItem(i).rubro.agrego_filas(CodCoti, i + 1, filas);
    // Every collected row is written through cons, inside whatever transaction the caller holds.
    filas.ejecuto(cons);
}

// Each table of the items is read once; a row goes to the item (and concept) at the position
// its order names, as the items were saved.
void Trubros::cargo(int CodCoti, Tgastos &gastos)
{
    clear();
    // Item rows sorted by Orden are appended in turn. The item at index k is therefore the one
    // stored with Orden k+1, as long as the stored orders run 1, 2, 3 without gaps, which is how
    // salvo writes them.
    leo_tabla(QStringLiteral("COTI0003"), CodCoti, QStringLiteral("Orden"),
              [this] { leo_rubro(add().rubro); });
    // Concepts must be read before COTI0007, whose rows name a concept by its position in the
    // item's list.
    leo_tabla(QStringLiteral("COTI0004"), CodCoti, QStringLiteral("Orden_Rubro, Orden"), [this] {
        if (Trubro_facturacion *rubro = en_posicion(QStringLiteral("Orden_Rubro")))
            rubro->leo_concepto(cons);
    });
    leo_tabla(QStringLiteral("COTI0007"), CodCoti, QStringLiteral("OrdenRubro, OrdenConc, Orden"),
              [this] {
                  Trubro_facturacion *rubro = en_posicion(QStringLiteral("OrdenRubro"));
                  const int concepto = cons.FieldByName(QStringLiteral("OrdenConc")).AsInteger();
                  // Rows naming a missing item or concept are skipped. For example, with two
                  // concepts, an OrdenConc of 0 or 3 is ignored.
                  if (rubro && concepto >= 1 && concepto <= rubro->conceptos.count())
                      Trubro_facturacion::leo_calculo(cons, rubro->conceptos.getitem(concepto - 1).lineas,
                                                      QStringLiteral("condicion"),
                                                      QStringLiteral("sobre"));
              });
    leo_tabla(QStringLiteral("COTI0008"), CodCoti, QStringLiteral("Orden_Rubro, Orden"), [this] {
        if (Trubro_facturacion *rubro = en_posicion(QStringLiteral("Orden_Rubro")))
            Trubro_facturacion::leo_calculo(cons, rubro->calculo, QStringLiteral("var_condicion"),
                                            QStringLiteral("sobre_valor"));
    });
    // Indicators come last because they depend on the concepts just read.
    tomo_indicadores(gastos);
}

void Trubros::leo_tabla(const QString &tabla, int CodCoti, const QString &orden,
                        const std::function<void()> &leo_fila)
{
    cons.Close();
    cons.SQL = QStringList{QStringLiteral("Select * from ") + tabla,
                           QStringLiteral("Where CodCoti=") + QString::number(CodCoti),
                           QStringLiteral("Order By ") + orden};
    // setActive sits in the loop's start, so the query is open before the first Eof test.
    for (cons.setActive(true); !cons.Eof(); cons.Next())
        leo_fila();
    cons.Close();
}

Trubro_facturacion *Trubros::en_posicion(const QString &columna)
{
    const int posicion = cons.FieldByName(columna).AsInteger();
    // Positions start at 1. With three items, position 3 gives index 2, and 0 or 4 give nullptr.
    return posicion >= 1 && posicion <= count() ? &getItem(posicion - 1).rubro : nullptr;
}

// The indicators of the concepts of the items stored without one, in one look-up.
void Trubros::tomo_indicadores(Tgastos &gastos)
{
    QList<int> conceptos;
    for (int i = 0; i < count(); ++i) {
        const Trubro_facturacion &rubro = getItem(i).rubro;
        // Only items still without an indicator add their concepts. A concept shared by several
        // items is listed once per item.
        for (int k = 0; rubro.IndFact == 0 && k < rubro.conceptos.count(); ++k)
            conceptos << rubro.conceptos.getitem(k).concepto;
    }
    // When every item already has an indicator, gastos is not consulted at all.
    if (conceptos.isEmpty())
        return;
    const QHash<int, int> indicadores = gastos.indicadores(conceptos);
    for (int i = 0; i < count(); ++i)
        getItem(i).rubro.tomo_indicador(indicadores);
}

void Trubros::leo_rubro(Trubro_facturacion &rubro)
{
    // inicializo clears the concepts and calculation lines, so the tables read afterwards start
    // from empty lists.
    rubro.inicializo();
    rubro.nombre_cliente = cons.FieldByName("nombre_cliente").AsString();
    rubro.modo_liquidacion = cons.FieldByName("modo_liquidacion").AsInteger();
    rubro.moneda = cons.FieldByName("moneda").AsInteger();
    rubro.minimo = cons.FieldByName("minimo").AsFloat();
    rubro.maximo = cons.FieldByName("maximo").AsFloat();
    rubro.abrir_conceptos = cons.FieldByName("abrir_conceptos").AsInteger() > 0;
    rubro.IndFact = cons.FieldByName("IndFact").AsInteger();
    rubro.observaciones = cons.FieldByName("observa").AsString();
}
