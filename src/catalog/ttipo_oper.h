#pragma once

#include <QString>

class ItemList;

// The operation types and the way into the catalogue of each: "OTRAS OPERACIONES" (0) the
// office's operations, "DUA" (1) the customs regimes, "DSMRA" (2) the transit-document types.
// It has no data of its own and works on the shared catalogues SubOperaciones, Regimenes,
// Subregimen and DsTiposOperacion, as they are when it is asked.
class Ttipo_oper
{
public:
    static constexpr int kTodas = -1;
    static constexpr int kOtrasOperaciones = 0;
    static constexpr int kDua = 1;
    static constexpr int kDsmra = 2;

    // " - Todas - " and the three types, each with its code.
    void cargo_combo(ItemList &cmb) const;
    QString doy_nombre(int cod) const;
    // The type of exactly that name; -1 for any other text.
    int doy_codigo(const QString &nom) const;

    void cargo_combo_operaciones(int tipo_oper, ItemList &cmb) const;
    // `oper` is the operation's name.
    void cargo_combo_sub_operaciones(int tipo_oper, const QString &oper, ItemList &cmb) const;
    int doy_codigo_operacion(int tipo_oper, const QString &oper) const;
    // By name alone, whatever the operation.
    int doy_codigo_sub_operacion(int tipo_oper, int oper, const QString &nombre) const;
    QString doy_nombre_operacion(int tipo_oper, int oper) const;
    QString doy_nombre_sub_operacion(int tipo_oper, int oper, int suboper) const;
};
