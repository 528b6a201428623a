#pragma once

#include "timpquery.h"
#include "tlinea_rubro.h"
#include "tlineas_calculos.h"

#include <QString>

class DBConn;
class ItemList;
class Tgastos;

// One billing item of a quotation: how its amount is arrived at, the expense concepts imputed
// to it and its own calculation lines. Stored in COTI0003 (item), COTI0004 (concepts), COTI0007
// (calculation lines of concepts) and COTI0008 (calculation lines of the item).
class Trubro_facturacion
{
public:
    explicit Trubro_facturacion(DBConn *dbName);
    Trubro_facturacion(const Trubro_facturacion &) = delete;
    Trubro_facturacion &operator=(const Trubro_facturacion &) = delete;

    QString nombre_cliente;
    int modo_liquidacion = -1;  // -1 not chosen, 0, 1, 2
    int moneda = 0;
    bool abrir_conceptos = false;
    QString observaciones;
    double minimo = 0;
    double maximo = 0;
    int IndFact = 0;
    Tlineas_rubro conceptos;
    Tlineas_calculos calculo;

    void inicializo();
    // Writes the item and everything under it as position Orden of quotation CodCoti; the
    // quotation's rows were deleted before.
    void salvo(int CodCoti, int Orden);
    // Reads the concept lines and calculation lines stored under position Orden of quotation
    // CodCoti. A concept found in gastos gives its tax indicator to an item without one (1
    // becomes 10).
    void cargo_lineas(int CodCoti, int Orden, Tgastos &gastos);
    // Makes this item a deep copy of src; the queries stay on their own connection.
    void copio(const Trubro_facturacion &src);
    bool existe_concepto(int conc) const;
    void cargo_lista(ItemList &lista);
    void cargo_combo(ItemList &combo);

private:
    void salvo_concepto(int CodCoti, int Orden, int posicion, const Tlinea_rubro &linea);
    void cargo_conceptos(int CodCoti, int Orden, Tgastos &gastos);
    void tomo_indicador(int concepto, Tgastos &gastos);
    // Appends the rows of the open query q to lineas; condition and base from those columns.
    static void leo_calculos(TImpQuery &q, Tlineas_calculos &lineas, const QString &col_condicion,
                             const QString &col_sobre);
    void cargo_nombres(ItemList &lista, const QString &orden);
    void ejecuto(TImpQuery &q, const QStringList &sql);
    void abro(TImpQuery &q, const QStringList &sql);

    TImpQuery cons;
    TImpQuery cons1;
};
