/*
 * Reads identity-document types from DUA00006 through the catalogue base helpers. Both list
 * loaders go through cargo_tipos, which empties the list and attaches each type's code; they
 * differ only in the query.
 */
#include "ttipo_doc.h"

#include "item_list.h"

namespace {

const QString kNombre = QStringLiteral("nombre");
const QString kCodigo = QStringLiteral("codigo");
const QString kTabla = QStringLiteral("DUA00006");

}  // namespace

QString Ttipo_doc::doy_nombre(int cod)
{
    return nombre_de(kTabla, cod);
}

// Text overload for callers that hold the code as a string; it uses the same table as the integer
// overload.
QString Ttipo_doc::doy_nombre(const QString &cod)
{
    return nombre_de(kTabla, cod);
}

int Ttipo_doc::doy_codigo(const QString &nom)
{
    return codigo_de(kTabla, nom);
}

void Ttipo_doc::cargo_tipos(ItemList &combo, const QStringList &sql)
{
    combo.clear();
    agrego_items(combo, sql, kNombre, {kCodigo});
}

void Ttipo_doc::cargo_combo(ItemList &combo)
{
    cargo_tipos(combo, {QStringLiteral("select nombre,codigo from DUA00006")});
}

void Ttipo_doc::cargo_combo_sin_interno(ItemList &combo)
{
    // Excludes kInterno by its code, so the internal type stays out whatever its name.
    cargo_tipos(combo, {QStringLiteral("select nombre,codigo from DUA00006"),
                        QStringLiteral("where codigo<>") + QString::number(kInterno)});
}

QString Ttipo_doc::doy_codigo_DGI(int cod)
{
    return texto({QStringLiteral("select codigo_dgi from DUA00006 where codigo=") +
                  QString::number(cod)},
                 QStringLiteral("codigo_dgi"));
}

void Ttipo_doc::listoCodigoDescripcion(ItemList &lista)
{
    // Appends without clearing; the code becomes the caption and the name the sub-item.
    agrego_filas(lista,
                 {QStringLiteral("select codigo, nombre from DUA00006"),
                  QStringLiteral("order by nombre")},
                 kCodigo, kNombre);
}
