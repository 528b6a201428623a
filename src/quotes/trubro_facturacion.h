#pragma once

#include "timpquery.h"
#include "tlinea_rubro.h"
#include "tlineas_calculos.h"

#include <QHash>
#include <QString>

class DBConn;
class FilasRubros;
class ItemList;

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
    // Adds the rows of the item and of everything under it, as position Orden of quotation
    // CodCoti, to those to be inserted.
    void agrego_filas(int CodCoti, int Orden, FilasRubros &filas) const;
    // Appends the concept of the query's current row (a row of COTI0004).
    void leo_concepto(const TImpQuery &q);
    // An item without a tax indicator takes that of its first concept found among indicadores
    // (concept code to indicator; 1 becomes 10).
    void tomo_indicador(const QHash<int, int> &indicadores);
    // Appends the calculation line of the query's current row to lineas; condition and base
    // from those columns.
    static void leo_calculo(const TImpQuery &q, Tlineas_calculos &lineas,
                            const QString &col_condicion, const QString &col_sobre);
    // Makes this item a deep copy of src; the queries stay on their own connection.
    void copio(const Trubro_facturacion &src);
    bool existe_concepto(int conc) const;
    void cargo_lista(ItemList &lista);
    void cargo_combo(ItemList &combo);

private:
    void cargo_nombres(ItemList &lista, const QString &orden);
    void abro(TImpQuery &q, const QStringList &sql);

    TImpQuery cons;
    TImpQuery cons1;
};
