/*
 * Reads the margin of the first @page rule in a document's CSS and converts each length to
 * millimetres. It then spreads one to four lengths over the four sides the way CSS does. Any part
 * that does not parse (the rule, a length or the count) makes the whole result kPorDefecto rather
 * than a partial one.
 */
#include "margenes_pagina.h"

#include <QHash>
#include <QList>
#include <QRegularExpression>

#include <optional>

namespace {

// Millimetres of one CSS length.
std::optional<qreal> milimetros(const QString &longitud)
{
    static const QHash<QString, qreal> kPorUnidad{{QStringLiteral("mm"), 1.0},
                                                  {QStringLiteral("cm"), 10.0},
                                                  {QStringLiteral("in"), 25.4},
                                                  {QStringLiteral("pt"), 25.4 / 72},
                                                  {QStringLiteral("px"), 25.4 / 96}};
    // Only an unsigned number with an optional fraction followed by letters matches, so "-1mm",
    // ".5in", "auto" or "!important" fail.
    static const QRegularExpression kLongitud(QStringLiteral("^(\\d+(?:\\.\\d+)?)([a-z]*)$"),
                                              QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch partes = kLongitud.match(longitud);
    if (!partes.hasMatch())
        return std::nullopt;
    const qreal numero = partes.captured(1).toDouble();
    const QString unidad = partes.captured(2).toLower();
    if (unidad.isEmpty())
        return numero == 0 ? std::optional<qreal>(0) : std::nullopt;
    const auto factor = kPorUnidad.constFind(unidad);
    if (factor == kPorUnidad.constEnd())
        return std::nullopt;
    // For example "0.5in" gives 0.5 × 25.4 = 12.7, and "72pt" gives 25.4.
    return numero * factor.value();
}

// The margins of one to four lengths, as CSS spreads them over the four sides.
std::optional<QMarginsF> margenes(const QList<qreal> &l)
{
    switch (l.size()) {
    case 1:
        // QMarginsF takes (left, top, right, bottom), hence the reordering from CSS's top, right,
        // bottom, left.
        return QMarginsF(l[0], l[0], l[0], l[0]);
    case 2:
        // "10mm 20mm" gives top and bottom 10, left and right 20.
        return QMarginsF(l[1], l[0], l[1], l[0]);
    case 3:
        return QMarginsF(l[1], l[0], l[1], l[2]);
    case 4:
        return QMarginsF(l[3], l[0], l[1], l[2]);
    default:
        return std::nullopt;
    }
}

} // namespace

QMarginsF MargenesPagina::de_html(const QString &html)
{
    static const QRegularExpression kRegla(
        QStringLiteral("@page\\s*\\{[^}]*?\\bmargin\\s*:\\s*([^;}]+)"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch regla = kRegla.match(html);
    if (!regla.hasMatch())
        return kPorDefecto;
    QList<qreal> longitudes;
    // simplified collapses runs of blanks so split yields one length per item; a value of only
    // blanks becomes one empty item, which fails.
    for (const QString &longitud : regla.captured(1).simplified().split(u' ')) {
        const std::optional<qreal> mm = milimetros(longitud);
        if (!mm)
            return kPorDefecto;
        longitudes << *mm;
    }
    // Five or more lengths also fall back to the default.
    return margenes(longitudes).value_or(kPorDefecto);
}
