/*
 * Lists the three operation types from a fixed table and routes each operation or sub-operation
 * request to the catalogue of its type: SubOperaciones, Regimenes with Subregimen, or
 * DsTiposOperacion. The types' own names and codes never touch the database. DSMRA codes go
 * through Tds_tipos_operacion's convierto_scod and convierto_icod. A type outside those handled
 * yields an empty list, 0 or empty text.
 */
#include "ttipo_oper.h"

#include "catalogos_globales.h"
#include "item_list.h"
#include "tds_tipos_operacion.h"
#include "tregimenes.h"
#include "tsub_operaciones.h"
#include "tsubregimen.h"

#include <array>

namespace {

struct TipoDeOperacion
{
    int codigo;
    const char *nombre;
};

// This order is the order of the combo after the " - Todas - " entry.
constexpr std::array<TipoDeOperacion, 3> kTipos{{
    {Ttipo_oper::kOtrasOperaciones, "OTRAS OPERACIONES"},
    {Ttipo_oper::kDua, "DUA"},
    {Ttipo_oper::kDsmra, "DSMRA"},
}};

// A code read as text; 0 when it is no whole number (the two blanks of a missing regime).
int entero_o_cero(const QString &codigo)
{
    // toInt returns 0 when the text is not a whole number, so two blanks become 0.
    return codigo.toInt();
}

}  // namespace

void Ttipo_oper::cargo_combo(ItemList &cmb) const
{
    cmb.clear();
    cmb.add(QStringLiteral(" - Todas - "), kTodas);
    for (const TipoDeOperacion &tipo : kTipos)
        cmb.add(QLatin1StringView(tipo.nombre), tipo.codigo);
}

QString Ttipo_oper::doy_nombre(int cod) const
{
    for (const TipoDeOperacion &tipo : kTipos)
        if (tipo.codigo == cod)
            return QLatin1StringView(tipo.nombre);
    return {};
}

int Ttipo_oper::doy_codigo(const QString &nom) const
{
    for (const TipoDeOperacion &tipo : kTipos)
        if (nom == QLatin1StringView(tipo.nombre))
            return tipo.codigo;
    // Any unknown name maps to kTodas, so the " - Todas - " caption also comes back as -1.
    return kTodas;
}

void Ttipo_oper::cargo_combo_operaciones(int tipo_oper, ItemList &cmb) const
{
    cmb.clear();
    switch (tipo_oper) {
    case kOtrasOperaciones:
        SubOperaciones->cargo_combo_operaciones(cmb);
        break;
    case kDua:
        // Passing true makes Regimenes clear the list as well.
        Regimenes->cargo_combo(cmb, true);
        break;
    case kDsmra:
        DsTiposOperacion->cargo_combo(cmb, {});
        break;
    default:
        break;
    }
}

void Ttipo_oper::cargo_combo_sub_operaciones(int tipo_oper, const QString &oper,
                                             ItemList &cmb) const
{
    cmb.clear();
    // The operation name is first turned into its code. For DUA the regime code is passed on as
    // text, and DSMRA or any other type leaves the list empty.
    if (tipo_oper == kOtrasOperaciones)
        SubOperaciones->cargo_combo_sub_operaciones(cmb, SubOperaciones->doy_codigo_operacion(oper));
    else if (tipo_oper == kDua)
        Subregimen->cargo_combo(Regimenes->doy_codigo(oper), cmb, true);
}

int Ttipo_oper::doy_codigo_operacion(int tipo_oper, const QString &oper) const
{
    switch (tipo_oper) {
    case kOtrasOperaciones:
        return SubOperaciones->doy_codigo_operacion(oper);
    case kDua:
        return entero_o_cero(Regimenes->doy_codigo(oper));
    case kDsmra:
        // DsTiposOperacion answers with a text code that convierto_scod turns into the integer
        // returned here; doy_nombre_operacion makes the reverse trip with convierto_icod.
        return Tds_tipos_operacion::convierto_scod(DsTiposOperacion->doy_codigo(oper));
    default:
        return 0;
    }
}

int Ttipo_oper::doy_codigo_sub_operacion(int tipo_oper, int, const QString &nombre) const
{
    if (tipo_oper == kOtrasOperaciones)
        return SubOperaciones->doy_codigo_sub_operacion(nombre);
    if (tipo_oper == kDua)
        return entero_o_cero(Subregimen->doy_codigo(nombre));
    return 0;
}

QString Ttipo_oper::doy_nombre_operacion(int tipo_oper, int oper) const
{
    switch (tipo_oper) {
    case kOtrasOperaciones:
        return SubOperaciones->doy_nombre_operacion(oper);
    case kDua:
        // Regimes are looked up by text code, so the integer is written back as its decimal
        // digits.
        return Regimenes->doy_nombre(QString::number(oper));
    case kDsmra:
        return DsTiposOperacion->doy_nombre(Tds_tipos_operacion::convierto_icod(oper));
    default:
        return {};
    }
}

QString Ttipo_oper::doy_nombre_sub_operacion(int tipo_oper, int, int suboper) const
{
    if (tipo_oper == kOtrasOperaciones)
        return SubOperaciones->doy_nombre_sub_operacion(suboper);
    if (tipo_oper == kDua)
        return Subregimen->doy_nombre(QString::number(suboper));
    return {};
}
