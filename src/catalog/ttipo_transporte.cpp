/*
 * Reads transport types from DUA00003 and can trim the table down to a single type.
 */
#include "ttipo_transporte.h"

#include "item_list.h"

namespace {

const QString kNombre = QStringLiteral("nombre");

}  // namespace

QString Ttipo_transporte::doy_nombre(int cod)
{
    return nombre_de(QStringLiteral("DUA00003"), cod);
}

int Ttipo_transporte::doy_codigo(const QString &nom)
{
    return codigo_de(QStringLiteral("DUA00003"), nom);
}

void Ttipo_transporte::cargo_combo(ItemList &combo)
{
    combo.clear();
    agrego_items(combo, {QStringLiteral("select * from DUA00003")}, kNombre);
}

void Ttipo_transporte::asigno_transporte_por_defecto(int cod)
{
    // Deletes rows for good; if cod is not in the table, the table is left empty.
    ejecuto({QStringLiteral("delete from DUA00003"),
             QStringLiteral("where codigo<>") + QString::number(cod)});
}
