/*
 * Sets up one row batch per billing-item table, each holding its table name and column list, and
 * inserts all four batches through a single query. The same role can have different column names
 * in different tables (Orden_Rubro against OrdenRubro, sobre_valor against sobre), so each list
 * must match its own table. ejecuto runs the batches in a fixed order on the same query.
 */
#include "filas_rubros.h"

// CodCoti heads every column list; it is the quotation code that ties the rows of the four tables
// together.
FilasRubros::FilasRubros()
    : rubros(QStringLiteral("COTI0003"),
             {QStringLiteral("CodCoti"), QStringLiteral("Orden"), QStringLiteral("nombre_cliente"),
              QStringLiteral("modo_liquidacion"), QStringLiteral("moneda"), QStringLiteral("minimo"),
              QStringLiteral("maximo"), QStringLiteral("observa"), QStringLiteral("abrir_conceptos"),
              QStringLiteral("indfact")})
    , conceptos(QStringLiteral("COTI0004"),
                {QStringLiteral("CodCoti"), QStringLiteral("Orden_Rubro"), QStringLiteral("Orden"),
                 QStringLiteral("concepto"), QStringLiteral("maximo"), QStringLiteral("moneda"),
                 QStringLiteral("siempre_cobra"), QStringLiteral("separa_concepto"),
                 QStringLiteral("anticipa"), QStringLiteral("liq_impuestos"),
                 QStringLiteral("sobre_liquida")})
    , calculos_rubros(QStringLiteral("COTI0008"),
                      {QStringLiteral("CodCoti"), QStringLiteral("Orden_Rubro"), QStringLiteral("Orden"),
                       QStringLiteral("var_condicion"), QStringLiteral("desde"), QStringLiteral("hasta"),
                       QStringLiteral("tipo_calculo"), QStringLiteral("valor"),
                       QStringLiteral("sobre_valor")})
    , calculos_conceptos(QStringLiteral("COTI0007"),
                         {QStringLiteral("CodCoti"), QStringLiteral("OrdenRubro"),
                          QStringLiteral("OrdenConc"), QStringLiteral("Orden"), QStringLiteral("condicion"),
                          QStringLiteral("desde"), QStringLiteral("hasta"), QStringLiteral("tipo_calculo"),
                          QStringLiteral("valor"), QStringLiteral("sobre")})
{
}

void FilasRubros::ejecuto(TImpQuery &q)
{
    // Items are inserted before their concepts and calculation lines. If one table's insert
    // throws, the tables after it in this list are not inserted.
    for (InsercionFilas *tabla : {&rubros, &conceptos, &calculos_rubros, &calculos_conceptos})
        tabla->ejecuto(q);
}
