/*
 * Lists the companies of EMPRESAS and converts between a company's code and its name.
 */
#include "tempresas.h"

#include "item_list.h"

namespace {

const QString kNombre = QStringLiteral("nombre");

}  // namespace

void Tempresas::cargo_combo(ItemList &combo)
{
    // Clearing first makes each load replace the list instead of adding to it.
    combo.clear();
    agrego_items(combo, {QStringLiteral("select nombre from EMPRESAS")}, kNombre);
    selecciono_unico(combo);
}

int Tempresas::doy_codigo(const QString &nom)
{
    return codigo_de(QStringLiteral("EMPRESAS"), nom);
}

QString Tempresas::doy_nombre(int cod)
{
    return nombre_de(QStringLiteral("EMPRESAS"), cod);
}
