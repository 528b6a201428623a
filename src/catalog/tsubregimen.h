#pragma once

#include "catalogo.h"

// Customs sub-regimes (DUA00027) and the regimes they belong to (DUA00113), of the customs
// reference database: the sub-operations of the type "DUA".
class Tsubregimen : public TCatalogo
{
public:
    using TCatalogo::TCatalogo;

    // The names of the regime's sub-regimes (only the office's own ones when `propios`), each
    // once, in the engine's order. `tipo_oper` is the regime's code.
    void cargo_combo(const QString &tipo_oper, ItemList &combo, bool propios);
    QString doy_nombre(const QString &cod);
    // The code as text; two blanks when no sub-regime has that name.
    QString doy_codigo(const QString &nom);
    // The regime of the sub-regime under that kind of operation, else under any; 0 when none.
    int doy_regimen(int tipo_oper, int cod);
    // The kind of operation of a sub-regime that stands under exactly one; otherwise `tipo_oper`.
    int doy_cod_oper(int tipo_oper, int cod);
    // Tariff-code lengths of the sub-regime.
    int largo_ncm(int cod);
    int largo_ncm_dna(int cod);
    // False when the tariff code has at least two digits fewer than the sub-regime requires.
    bool ncm_valido(const QString &ncm, int subregimen);

private:
    QStringList por_codigo(const QString &columnas, int cod) const;
};
