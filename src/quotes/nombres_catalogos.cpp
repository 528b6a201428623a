/*
 * Loads code-to-name maps from catalogue tables on first use and builds SQL sort expressions that
 * order rows by those names instead of by code. Each map lives in a std::optional member that leo
 * fills once, and later calls return the same map. The operation and sub-operation maps depend on
 * the operation type; a type those methods do not handle gets an empty map. The orden_* methods
 * turn a map into "case when <column>=<code> then <rank>" branches, ranked by case-insensitive
 * name, for use in an order by clause.
 */
#include "nombres_catalogos.h"

#include "catalogos_globales.h"
#include "taduanas.h"
#include "tds_tipos_operacion.h"
#include "tregimenes.h"
#include "tsub_operaciones.h"
#include "tsubregimen.h"
#include "timpquery.h"
#include "ttipo_oper.h"
#include "ttipo_transporte.h"

#include <algorithm>

namespace {

// The operation types that por_tipo and orden_tipo go through.
const QList<int> kTipos{Ttipo_oper::kOtrasOperaciones, Ttipo_oper::kDua, Ttipo_oper::kDsmra};

// A shared empty map returned by reference for unhandled types; its static lifetime keeps the
// returned reference valid.
const QHash<int, QString> kSinNombres;

} // namespace

const NombresCatalogos::Nombres &NombresCatalogos::leo(std::optional<Nombres> &nombres,
                                                       const TCatalogo &catalogo,
                                                       const char *tabla,
                                                       bool codigo_letra)
{
    if (nombres)
        return *nombres;
    // The map is emplaced before it is read, so even an empty result is kept, and the table is not
    // queried again for this object.
    nombres.emplace();
    TImpQuery q(catalogo.cons.Database());
    q.setSQL({QStringLiteral("select codigo, nombre from ") + QLatin1String(tabla)});
    for (q.setActive(true); !q.Eof(); q.Next()) {
        // Letter codes are converted to integers with convierto_scod, so that every map has
        // integer keys.
        const int codigo = codigo_letra
                               ? Tds_tipos_operacion::convierto_scod(q.Fields(0).AsString().trimmed())
                               : q.Fields(0).AsInteger();
        // A repeated code replaces the earlier name, so the last row read wins.
        nombres->insert(codigo, q.Fields(1).AsString());
    }
    q.Close();
    return *nombres;
}

const NombresCatalogos::Nombres &NombresCatalogos::operaciones(int tipo_oper)
{
    switch (tipo_oper) {
    case Ttipo_oper::kOtrasOperaciones:
        return leo(otras_, *SubOperaciones, "LG000002");
    case Ttipo_oper::kDua:
        return leo(regimenes_, *Regimenes, "DUA00001");
    case Ttipo_oper::kDsmra:
        return leo(ds_, *DsTiposOperacion, "DS000003", true);
    default:
        // Any other type gets the shared empty map, so operacion and sub_operacion return an empty
        // string for it.
        return kSinNombres;
    }
}

const NombresCatalogos::Nombres &NombresCatalogos::sub_operaciones(int tipo_oper)
{
    switch (tipo_oper) {
    case Ttipo_oper::kOtrasOperaciones:
        return leo(otras_sub_, *SubOperaciones, "LG000003");
    case Ttipo_oper::kDua:
        return leo(subregimenes_, *Subregimen, "DUA00027");
    default:
        return kSinNombres;
    }
}

QString NombresCatalogos::tipo(int tipo_oper) const
{
    return TipoOper->doy_nombre(tipo_oper);
}

QString NombresCatalogos::operacion(int tipo_oper, int oper)
{
    // A code that is not in the map gives an empty string.
    return operaciones(tipo_oper).value(oper);
}

QString NombresCatalogos::sub_operacion(int tipo_oper, int suboper)
{
    return sub_operaciones(tipo_oper).value(suboper);
}

QString NombresCatalogos::aduana(int codigo)
{
    return leo(aduanas_, *Aduanas, "DUA00002").value(codigo);
}

QString NombresCatalogos::transporte(int codigo)
{
    return leo(transportes_, *TipoTransporte, "DUA00003").value(codigo);
}

QStringList NombresCatalogos::de_fila(const TImpQuery &q)
{
    const int tipo_oper = q.FieldByName(QStringLiteral("tipo_oper")).AsInteger();
    // The four names in order: type, operation, sub-operation and customs office, the last taken
    // from the receptoria column.
    return {tipo(tipo_oper),
            operacion(tipo_oper, q.FieldByName(QStringLiteral("operativa")).AsInteger()),
            sub_operacion(tipo_oper, q.FieldByName(QStringLiteral("sub_operativa")).AsInteger()),
            aduana(q.FieldByName(QStringLiteral("receptoria")).AsInteger())};
}

QList<NombresCatalogos::Condicion> NombresCatalogos::por_codigo(const Nombres &nombres,
                                                                const QString &columna,
                                                                const QString &prefijo)
{
    QList<Condicion> condiciones;
    for (auto it = nombres.constBegin(); it != nombres.constEnd(); ++it)
        condiciones.append({prefijo + columna + QLatin1Char('=') + QString::number(it.key()),
                            it.value()});
    return condiciones;
}

QList<NombresCatalogos::Condicion>
NombresCatalogos::por_tipo(const QString &columna,
                           const std::function<const Nombres &(int)> &nombres_de)
{
    QList<Condicion> condiciones;
    for (int tipo_oper : kTipos) {
        // The type goes into the prefix because operation codes are numbered per type; without it,
        // one code would match rows of every type.
        condiciones += por_codigo(nombres_de(tipo_oper), columna,
                                  QStringLiteral("tipo_oper=%1 and ").arg(tipo_oper));
    }
    return condiciones;
}

// "case when <condition> then <rank of its name> ... else -1 end": equal names share a rank.
QString NombresCatalogos::orden(QList<Condicion> condiciones)
{
    // Sorting is by name, ignoring case, and stable_sort keeps equal names in the order they
    // arrived.
    std::stable_sort(condiciones.begin(), condiciones.end(),
                     [](const Condicion &a, const Condicion &b) {
                         return QString::compare(a.nombre, b.nombre, Qt::CaseInsensitive) < 0;
                     });
    QString sql = QStringLiteral("(case");
    int rango = -1;
    QString anterior;
    for (const Condicion &condicion : std::as_const(condiciones)) {
        // The rank starts at -1, so the first name gets 0, and it advances only when the name
        // differs ignoring case: "Aduana", "aduana", "Bahia" get 0, 0, 1.
        if (rango < 0 || QString::compare(condicion.nombre, anterior, Qt::CaseInsensitive) != 0)
            ++rango;
        anterior = condicion.nombre;
        sql += QStringLiteral(" when %1 then %2").arg(condicion.sql).arg(rango);
    }
    // With no conditions the expression is the constant 0, so every row ranks alike. A row that
    // matches no condition gets -1, below every rank.
    return condiciones.isEmpty() ? QStringLiteral("0") : sql + QStringLiteral(" else -1 end)");
}

QString NombresCatalogos::orden_tipo() const
{
    // Type names come from the TipoOper catalogue rather than a table read, and they are ranked
    // the same way.
    Nombres tipos;
    for (int tipo_oper : kTipos)
        tipos.insert(tipo_oper, tipo(tipo_oper));
    return orden(por_codigo(tipos, QStringLiteral("tipo_oper")));
}

QString NombresCatalogos::orden_operacion()
{
    return orden(por_tipo(QStringLiteral("operativa"),
                          [this](int tipo_oper) -> const Nombres & { return operaciones(tipo_oper); }));
}

QString NombresCatalogos::orden_sub_operacion()
{
    return orden(por_tipo(QStringLiteral("sub_operativa"), [this](int tipo_oper) -> const Nombres & {
        return sub_operaciones(tipo_oper);
    }));
}

QString NombresCatalogos::orden_aduana()
{
    // Customs offices are matched against the receptoria column, the same column de_fila reads the
    // office from.
    return orden(por_codigo(leo(aduanas_, *Aduanas, "DUA00002"), QStringLiteral("receptoria")));
}

QString NombresCatalogos::orden_transporte()
{
    return orden(por_codigo(leo(transportes_, *TipoTransporte, "DUA00003"), QStringLiteral("transporte")));
}
