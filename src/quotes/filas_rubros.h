#pragma once

#include "insercion_filas.h"

class TImpQuery;

// The rows of a quotation's billing items, gathered per table and inserted together.
class FilasRubros
{
public:
    InsercionFilas rubros;              // COTI0003
    InsercionFilas conceptos;           // COTI0004
    InsercionFilas calculos_rubros;     // COTI0008
    InsercionFilas calculos_conceptos;  // COTI0007

    FilasRubros();
    // Inserts every table's rows on q; a database error raises.
    void ejecuto(TImpQuery &q);
};
