/*
 * Builds a SHA-256 digest of a quotation's stored state: first the header row, then every row of
 * its four item tables, read through one union query. Each row is hashed as its values joined by
 * one control character and closed by another, so both field and row boundaries affect the digest.
 * bloqueo_cabecera locks and reads the header. de then takes that header and reuses the query for
 * the item rows.
 */
#include "huella_cotizacion.h"

#include "dbconn.h"
#include "timpquery.h"

#include <QCryptographicHash>

namespace {

// The item tables, key columns first, padded to one width, each value as text.
QStringList seleccion_de_rubros(int codigo)
{
    struct Tabla
    {
        int numero;
        const char *nombre;
        QStringList columnas;
    };
    const Tabla tablas[] = {
        {3, "COTI0003", {"Orden", "nombre_cliente", "modo_liquidacion", "moneda", "minimo", "maximo",
                         "observa", "abrir_conceptos", "indfact"}},
        {4, "COTI0004", {"Orden_Rubro", "Orden", "concepto", "maximo", "moneda", "siempre_cobra",
                         "separa_concepto", "anticipa", "liq_impuestos", "sobre_liquida"}},
        {7, "COTI0007", {"OrdenRubro", "OrdenConc", "Orden", "condicion", "desde", "hasta",
                         "tipo_calculo", "valor", "sobre"}},
        {8, "COTI0008", {"Orden_Rubro", "Orden", "var_condicion", "desde", "hasta", "tipo_calculo",
                         "valor", "sobre_valor"}},
    };
    // Every branch of a union all needs the same number of columns: the table number plus ten, the
    // column count of COTI0004, the widest table. Shorter tables are padded with nulls.
    constexpr int kAncho = 10;
    QStringList ramas;
    for (const Tabla &tabla : tablas) {
        QStringList valores{QString::number(tabla.numero)};
        for (int i = 0; i < kAncho; ++i) {
            // Casting every column to varchar gives all branches matching column types, so columns
            // of different types from different tables can share one union.
            valores << (i < tabla.columnas.size()
                            ? QStringLiteral("cast(%1 as varchar(250))").arg(tabla.columnas.at(i))
                            : QStringLiteral("cast(null as varchar(250))"));
        }
        ramas << QStringLiteral("select %1 from %2 where CodCoti=%3")
                     .arg(valores.join(QLatin1Char(',')), QLatin1String(tabla.nombre))
                     .arg(codigo);
    }
    // Rows are sorted by table number and then by their first three columns, so the rows reach the
    // digest in a defined sequence.
    return {ramas.join(QStringLiteral(" union all ")), QStringLiteral("order by 1, 2, 3, 4")};
}

QStringList fila(const TImpQuery &q)
{
    QStringList valores;
    for (int i = 0; i < q.FieldCount(); ++i)
        valores << q.Fields(i).AsString();
    return valores;
}

bool toma_for_update(const TImpQuery &q)
{
    // BdWebData connections take the update path even when the engine is PostgreSQL.
    return q.Database() && q.Database()->tipo != BdWebData
           && q.Database()->TipoMotor == QLatin1String("POSTGRESQL");
}

}  // namespace

HuellaCotizacion::Cabecera HuellaCotizacion::cabecera(TImpQuery &q)
{
    // estado and funcionario are read before Close, while the query still stands on the row.
    const Cabecera leida{fila(q), q.FieldByName(QStringLiteral("estado")).AsInteger(),
                         q.FieldByName(QStringLiteral("funcionario")).AsInteger()};
    q.Close();
    return leida;
}

// PostgreSQL locks the row as it reads it; elsewhere an update that changes nothing takes the
// lock first (and says whether the row is there).
std::optional<HuellaCotizacion::Cabecera> HuellaCotizacion::bloqueo_cabecera(TImpQuery &q, int codigo)
{
    const QString seleccion = QStringLiteral("select * from COTI0001 where codigo=%1").arg(codigo);
    if (toma_for_update(q)) {
        q.setSQL({seleccion, QStringLiteral("for update")});
    } else {
        // The update that changes nothing takes the row lock, and the select that follows then
        // reads the locked row.
        q.setSQL({QStringLiteral("update COTI0001 set codigo=codigo where codigo=%1").arg(codigo)});
        q.ExecSQL();
        q.setSQL({seleccion});
    }
    q.setActive(true);
    // An empty result means there is no quotation with that code; the query is closed before
    // nothing is returned.
    if (q.Eof()) {
        q.Close();
        return std::nullopt;
    }
    return cabecera(q);
}

QByteArray HuellaCotizacion::de(TImpQuery &q, int codigo, const Cabecera &cabecera)
{
    QCryptographicHash digesto(QCryptographicHash::Sha256);
    const auto agrego = [&digesto](const QStringList &valores) {
        // The separators keep ["ab","c"] and ["a","bc"] from giving the same digest, and they keep
        // rows from running into each other.
        digesto.addData(valores.join(QChar(0x1f)).toUtf8());
        digesto.addData(QByteArrayView("\x1e"));
    };
    agrego(cabecera.valores);
    // The header goes in before the item rows, and the item rows follow in the query's order.
    // Changing either order changes every digest.
    q.setSQL(seleccion_de_rubros(codigo));
    for (q.setActive(true); !q.Eof(); q.Next())
        agrego(fila(q));
    q.Close();
    return digesto.result();
}
