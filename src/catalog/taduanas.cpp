/*
 * Loads customs offices from DUA00002 into combo lists and into the current record, filtering by
 * validity date when a real date is given. vigentes_en builds the optional where clauses that the
 * combo builders splice into their statements, and the derived combo must then choose whether to
 * start or continue the where. Single-record loads go through cargo, which clears the record
 * first.
 */
#include "taduanas.h"

#include "item_list.h"

namespace {

const QString kNombre = QStringLiteral("nombre");
const QString kCodigo = QStringLiteral("codigo");

// Serial numbers up to this one are no real date.
constexpr double kSinFecha = 10;

}  // namespace

QStringList Taduanas::vigentes_en(TDateTime fecha) const
{
    // Example: a date with serial 5 gives no condition, so every office is listed.
    if (fecha.serial() <= kSinFecha)
        return {};
    // desde and hasta hold yyyyMMdd texts, so comparing the quoted day as text orders by date.
    const QString dia = citado(fecha.format(QStringLiteral("yyyyMMdd")));
    return {QStringLiteral("where desde<=") + dia, QStringLiteral("and hasta>=") + dia};
}

void Taduanas::cargo_combo(ItemList &combo, TDateTime fecha)
{
    combo.clear();
    agrego_items(combo,
                 QStringList{QStringLiteral("select codigo, nombre from DUA00002")}
                     << vigentes_en(fecha) << QStringLiteral("order by nombre"),
                 kNombre, {kCodigo});
}

void Taduanas::cargo_combo_derivado(ItemList &combo, TDateTime fecha)
{
    combo.clear();
    const QStringList vigencia = vigentes_en(fecha);
    agrego_items(combo,
                 QStringList{QStringLiteral("select nombre from DUA00002")}
                     << vigencia
                     << (vigencia.isEmpty() ? QStringLiteral("where amparo=1")
                                            : QStringLiteral("and amparo=1"))
                     << QStringLiteral("order by nombre"),
                 kNombre);
}

int Taduanas::doy_codigo(const QString &nom)
{
    return codigo_de(QStringLiteral("DUA00002"), nom);
}

QString Taduanas::doy_nombre(int cod)
{
    return nombre_de(QStringLiteral("DUA00002"), cod);
}

bool Taduanas::cargo(const QString &condicion)
{
    inicializo();
    if (abro({QStringLiteral("select codigo, nombre from DUA00002 where ") + condicion})) {
        codigo = cons.FieldByName(kCodigo).AsInteger();
        nombre = cons.FieldByName(kNombre).AsString();
    }
    // Read before Close so the answer comes from the open query; on no row the fields keep the
    // values inicializo set.
    const bool encontrada = !cons.Eof();
    cons.Close();
    return encontrada;
}

bool Taduanas::cargo_nombre(const QString &nom)
{
    return cargo(QStringLiteral("nombre=") + citado(nom));
}

bool Taduanas::cargo_codigo(int cod)
{
    return cargo(QStringLiteral("codigo=") + QString::number(cod));
}

bool Taduanas::inicializo()
{
    codigo = 0;
    nombre.clear();
    return true;
}
