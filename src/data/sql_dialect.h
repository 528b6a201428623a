#pragma once

#include "tdatetime.h"

#include <QString>

// Literals and column types as one database engine writes them, by engine name ("INTERBASE",
// "SQLSERVER", "ACCESS", "SYBASE", "MYSQL", "ORACLE", "DEFAULT", "POSTGRESQL", "SQLITE"; any
// other name writes no engine-specific literals).
class SqlDialect
{
public:
    explicit SqlDialect(const QString &engine);

    QString fecha_sql(TDateTime f) const;
    QString bool_sql(bool valor) const;
    QString DoubleDef() const;
    // Standard string literal; empty text becomes one blank on ACCESS. NUL characters, which no
    // statement can carry, are dropped.
    QString StrQuoted(const QString &s) const;

private:
    enum class DateStyle { None, MonthFirst, Serial, IsoWithTime, DayFirstShortYear, Iso };

    struct Rules
    {
        DateStyle dates = DateStyle::None;
        QString trueLiteral;
        QString falseLiteral;
        QString doubleType = QStringLiteral("DOUBLE PRECISION");
        bool blankForEmptyText = false;
        bool backslashEscapes = false;  // the engine reads a backslash in a literal as an escape
    };

    static Rules rulesFor(const QString &engine);
    QString quoted(const QString &text) const;

    Rules rules_;
};
