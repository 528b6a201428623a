/*
 * Holds a quotation's validity as two day values, with any "no day" kept as the zero TDateTime,
 * and puts them into words for lists and documents. The constructor normalizes both ends through
 * es_dia and dateOnly, so estado and periodo only need to test isZero.
 */
#include "vigencia.h"

#include "timpquery.h"

namespace {

QString dia_texto(TDateTime dia)
{
    return dia.format(QStringLiteral("dd/MM/yyyy"));
}

} // namespace

Vigencia::Vigencia(TDateTime desde, TDateTime hasta)
    : desde_(es_dia(desde) ? desde.dateOnly() : TDateTime()),
      hasta_(es_dia(hasta) ? hasta.dateOnly() : TDateTime())
{
}

Vigencia Vigencia::nueva(TDateTime hoy, int dias)
{
    const TDateTime desde = hoy.dateOnly();
    // serial counts whole days. For example, hoy at any time on 1 March with dias 30 gives 1 March
    // to 31 March.
    return {desde, TDateTime(desde.serial() + dias)};
}

Vigencia Vigencia::de_fila(const TImpQuery &q)
{
    auto dia = [&q](const QString &columna) {
        // The columns hold text days in yyyyMMdd form.
        return TImpQuery::strYYYYMMDDtodate(q.FieldByName(columna).AsString());
    };
    return {dia(QStringLiteral("vigencia_desde")), dia(QStringLiteral("vigencia_hasta"))};
}

QDate Vigencia::ultimo_sin_dia()
{
    return QDate(1900, 1, 9);
}

bool Vigencia::es_dia(TDateTime dia)
{
    return dia.date() > ultimo_sin_dia();
}

QString Vigencia::estado(TDateTime hoy) const
{
    const TDateTime dia = hoy.dateOnly();
    // Expiry is tested first, so a period whose last day has passed reads VENCIDA even if it never
    // began. The last day itself still counts as valid.
    if (!hasta_.isZero() && hasta_ < dia)
        return QStringLiteral("VENCIDA");
    if (!desde_.isZero() && desde_ > dia)
        return QStringLiteral("desde ") + dia_texto(desde_);
    if (!hasta_.isZero())
        return QStringLiteral("hasta ") + dia_texto(hasta_);
    // A start that has already come and no end give "sin vencimiento".
    return desde_.isZero() ? QStringLiteral("--") : QStringLiteral("sin vencimiento");
}

QString Vigencia::periodo() const
{
    if (!desde_.isZero() && !hasta_.isZero())
        return QStringLiteral("del %1 al %2").arg(dia_texto(desde_), dia_texto(hasta_));
    if (!desde_.isZero())
        return QStringLiteral("desde ") + dia_texto(desde_);
    if (!hasta_.isZero())
        return QStringLiteral("hasta ") + dia_texto(hasta_);
    return QString();
}
