/*
 * Reads the customs regimes of table DUA00001. Each query is built as SQL text, one line per list
 * element, and handed to the catalogue's base helpers. Every code or kind goes through
 * citado_entero before it is placed in a where clause.
 */
#include "tregimenes.h"

#include "item_list.h"

namespace {

const QString kNombre = QStringLiteral("nombre");
const QString kCodigo = QStringLiteral("codigo");

}  // namespace

// Shared by the name, kind and tax look-ups. The same column name is both the one selected and the
// field read back from the result.
QString Tregimenes::columna_por_codigo(const QString &columna, const QString &cod)
{
    return texto({QStringLiteral("select ") + columna + QStringLiteral(" from DUA00001"),
                  QStringLiteral("where codigo=") + citado_entero(cod)},
                 columna);
}

QString Tregimenes::doy_nombre(const QString &cod)
{
    return columna_por_codigo(kNombre, cod);
}

QString Tregimenes::doy_tipo(const QString &cod)
{
    return columna_por_codigo(QStringLiteral("tipo"), cod);
}

int Tregimenes::doy_tipo_impuestos(const QString &codigo)
{
    // The tax column comes back as text and is converted with toInt, which gives 0 for empty or
    // non-numeric text.
    return columna_por_codigo(QStringLiteral("impuestos"), codigo).toInt();
}

QString Tregimenes::doy_nombre_por_Tipo(const QString &cod)
{
    return texto({QStringLiteral("select nombre from DUA00001"),
                  QStringLiteral("where tipo=") + citado_entero(cod)},
                 kNombre);
}

QString Tregimenes::doy_codigo(const QString &nom)
{
    return codigo_texto_de(QStringLiteral("DUA00001"), nom);
}

void Tregimenes::cargo_combo(ItemList &combo, bool clear_combo)
{
    // With clear_combo false, the regimes are appended after whatever the list already holds.
    if (clear_combo)
        combo.clear();
    agrego_items(combo, {QStringLiteral("select codigo, nombre from DUA00001")}, kNombre,
                 {kCodigo});
}

void Tregimenes::cargo_combo_envios(ItemList &combo)
{
    combo.clear();
    // No code column is named here; every item gets the same fixed value, so only the name tells
    // the regimes apart.
    agrego_items(combo,
                 {QStringLiteral("select nombre from DUA00001"), QStringLiteral("where envia_msg=1")},
                 kNombre, {{}, 1});
}

QString Tregimenes::doy_defecto(const QString &cod_oper)
{
    // The extra and-line narrows the kind filter to the rows flagged as default.
    return texto({QStringLiteral("select nombre from DUA00001"),
                  QStringLiteral("where tipo=") + citado_entero(cod_oper),
                  QStringLiteral("and defecto=1")},
                 kNombre);
}

void Tregimenes::cargo_combo_por_tipo(ItemList &combo, const QString &cod_oper)
{
    // Always empties the list first, and no code column is named, unlike cargo_combo.
    combo.clear();
    agrego_items(combo,
                 {QStringLiteral("select nombre from DUA00001"),
                  QStringLiteral("where tipo=") + citado_entero(cod_oper)},
                 kNombre);
}
