#pragma once

#include "catalogo.h"

// Customs regimes (DUA00001 of the customs reference database): the operations of the type
// "DUA". Codes and kinds are compared as quoted text.
class Tregimenes : public TCatalogo
{
public:
    using TCatalogo::TCatalogo;

    QString doy_nombre(const QString &cod);
    // The name of the first regime of that kind.
    QString doy_nombre_por_Tipo(const QString &cod);
    // The code as text; two blanks when no regime has that name.
    QString doy_codigo(const QString &nom);
    // Regimes with their codes, in the engine's order.
    void cargo_combo(ItemList &combo, bool clear_combo);
    // Regimes that send messages, each with the value 1.
    void cargo_combo_envios(ItemList &combo);
    QString doy_tipo(const QString &cod);
    // The name of the default regime of that kind.
    QString doy_defecto(const QString &cod_oper);
    void cargo_combo_por_tipo(ItemList &combo, const QString &cod_oper);
    int doy_tipo_impuestos(const QString &codigo);

private:
    QString columna_por_codigo(const QString &columna, const QString &cod);
};
