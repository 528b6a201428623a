#include "trubros.h"

Trubros::Trubros(DBConn *dbCoti) : db_(dbCoti), cons(dbCoti) {}

Trubro &Trubros::add()
{
    return items_.add(db_);
}

void Trubros::copiar(const Trubros &r)
{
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
    elimino(CodCoti);
    for (int i = 0; i < count(); ++i)
        getItem(i).rubro.salvo(CodCoti, i + 1);
}

void Trubros::cargo(int CodCoti, Tgastos &gastos)
{
    clear();
    cons.Close();
    cons.SQL = QStringList{QStringLiteral("Select * from COTI0003"),
                           "Where CodCoti=" + QString::number(CodCoti),
                           QStringLiteral("Order By Orden")};
    cons.setActive(true);
    while (!cons.Eof()) {
        Trubro_facturacion &rubro = add().rubro;
        leo_rubro(rubro);
        rubro.cargo_lineas(CodCoti, count(), gastos);
        cons.Next();
    }
    cons.Close();
}

void Trubros::leo_rubro(Trubro_facturacion &rubro)
{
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
