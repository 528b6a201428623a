/*
 * Writes SQL literals and column types the way one database engine expects. rulesFor picks a Rules
 * record once, at construction, by exact engine name. fecha_sql, bool_sql, DoubleDef and StrQuoted
 * then only read rules_.
 */
#include "sql_dialect.h"

namespace {

const QString kT = QStringLiteral("'T'");
const QString kF = QStringLiteral("'F'");

// The date alone, or date and time when it has a time part.
QString withOptionalTime(TDateTime f, const QString &datePattern, const QString &timePattern)
{
    // When hasTime is false only the date pattern is used. On ORACLE the text is then "dd/MM/yy"
    // instead of "dd/MM/yy HH:mm:ss".
    const QString pattern = f.hasTime() ? datePattern + QLatin1Char(' ') + timePattern : datePattern;
    return f.toDateTime().toString(pattern);
}

}  // namespace

SqlDialect::SqlDialect(const QString &engine) : rules_(rulesFor(engine)) {}

SqlDialect::Rules SqlDialect::rulesFor(const QString &engine)
{
    Rules rules;
    // Names are compared exactly and with case. An unknown name keeps the default Rules: no date
    // literal, empty boolean literals, and DOUBLE PRECISION.
    if (engine == QLatin1StringView("INTERBASE") || engine == QLatin1StringView("SQLSERVER"))
        rules = {DateStyle::MonthFirst, kT, kF};
    else if (engine == QLatin1StringView("ACCESS"))
        rules = {DateStyle::Serial, QStringLiteral("-1"), QStringLiteral("0"),
                 QStringLiteral("DOUBLE"), true};
    else if (engine == QLatin1StringView("SYBASE"))
        rules = {DateStyle::IsoWithTime, {}, {}};
    else if (engine == QLatin1StringView("MYSQL"))
        rules = {DateStyle::IsoWithTime, kT, kF, QStringLiteral("DOUBLE PRECISION"), false, true};
    else if (engine == QLatin1StringView("ORACLE"))
        rules = {DateStyle::DayFirstShortYear, kT, kF};
    else if (engine == QLatin1StringView("DEFAULT"))
        rules = {DateStyle::None, QStringLiteral("TRUE"), QStringLiteral("FALSE")};
    else if (engine == QLatin1StringView("POSTGRESQL"))
        rules = {DateStyle::Iso, QStringLiteral("TRUE"), QStringLiteral("FALSE")};
    else if (engine == QLatin1StringView("SQLITE"))
        rules = {DateStyle::Iso, QStringLiteral("1"), QStringLiteral("0")};
    return rules;
}

QString SqlDialect::quoted(const QString &text) const
{
    QString escaped = text;
    // NUL characters go first, before any escaping.
    escaped.remove(QChar(0));
    // On MYSQL, a'b\c becomes 'a''b\\c'. Quote doubling adds no backslash, so the two replacements
    // cannot interfere.
    if (rules_.backslashEscapes)
        escaped.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    escaped.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + escaped + QLatin1Char('\'');
}

QString SqlDialect::fecha_sql(TDateTime f) const
{
    switch (rules_.dates) {
    case DateStyle::MonthFirst:
        return quoted(withOptionalTime(f, QStringLiteral("MM/dd/yyyy"), QStringLiteral("HH:mm:ss")));
    case DateStyle::Serial:
        // The date's serial number with ten decimals, unquoted.
        return QString::number(f.serial(), 'f', 10);
    case DateStyle::IsoWithTime:
        // This style always writes the time part, even when the value has none.
        return quoted(f.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    case DateStyle::DayFirstShortYear:
        return quoted(withOptionalTime(f, QStringLiteral("dd/MM/yy"), QStringLiteral("HH:mm:ss")));
    case DateStyle::Iso:
        return quoted(withOptionalTime(f, QStringLiteral("yyyy-MM-dd"), QStringLiteral("HH:mm:ss")));
    case DateStyle::None:
        break;
    }
    // DateStyle::None, used by DEFAULT and by unknown engines, gives an empty string.
    return {};
}

QString SqlDialect::bool_sql(bool valor) const
{
    return valor ? rules_.trueLiteral : rules_.falseLiteral;
}

QString SqlDialect::DoubleDef() const
{
    return rules_.doubleType;
}

QString SqlDialect::StrQuoted(const QString &s) const
{
    if (s.isEmpty() && rules_.blankForEmptyText)
        return quoted(QStringLiteral(" "));
    return quoted(s);
}
