#pragma once

#include "coleccion.h"
#include "timpquery.h"
#include "trubro.h"

#include <functional>

class DBConn;
class Tgastos;

// The billing items of one quotation, in order. New items are made on the quotation database
// given to the constructor.
class Trubros
{
public:
    explicit Trubros(DBConn *dbCoti);
    Trubros(const Trubros &) = delete;
    Trubros &operator=(const Trubros &) = delete;

    int count() const { return items_.count(); }
    Trubro &getItem(int i) { return items_.getitem(i); }
    const Trubro &getItem(int i) const { return items_.getitem(i); }
    // Appends an item with an empty billing item.
    Trubro &add();
    void remove(int i) { items_.remove(i); }
    void clear() { items_.clear(); }
    // Makes this collection a deep copy of r.
    void copiar(const Trubros &r);

    // Deletes every stored row of the items of quotation CodCoti.
    void elimino(int CodCoti);
    // Rewrites the stored items of quotation CodCoti from the in-memory order, positions 1, 2,
    // 3 ...; runs inside whatever transaction the caller holds.
    void salvo(int CodCoti);
    // Replaces the collection by the stored items of quotation CodCoti; gastos gives the tax
    // indicator of items stored without one.
    void cargo(int CodCoti, Tgastos &gastos);

private:
    void leo_rubro(Trubro_facturacion &rubro);
    // Runs leo_fila on each stored row of the quotation in the table, in that order.
    void leo_tabla(const QString &tabla, int CodCoti, const QString &orden,
                   const std::function<void()> &leo_fila);
    // The item at the position the current row's column names; nil when there is none.
    Trubro_facturacion *en_posicion(const QString &columna);
    void tomo_indicadores(Tgastos &gastos);

    DBConn *db_;
    TImpQuery cons;
    Coleccion<Trubro> items_;
};
