/*
 * Checks SqlDialect's and TImpQuery's text builders without any database. It covers per-engine
 * date, boolean, float-type and empty-text literals, the quoting of typed text, float formatting,
 * the count statement derived from a select, and the table a statement changes. Each table-driven
 * case runs under SCOPED_TRACE, so a failure names its engine or input.
 */
#include "sql_dialect.h"
#include "timpquery.h"

#include <QDateTime>

#include <gtest/gtest.h>

namespace {

// A fixed day keeps every expected string constant; at(0, 0) is midnight and drives the date-only
// form.
TDateTime at(int hour, int minute)
{
    return TDateTime::fromDateTime(QDateTime(QDate(2022, 3, 5), QTime(hour, minute)));
}

// One row per engine name passed to SqlDialect; an empty expected string means that dialect writes
// nothing for that literal.
struct DialectCase
{
    const char *engine;
    const char *dateOnly;
    const char *dateAndTime;
    const char *trueLiteral;
    const char *falseLiteral;
    const char *doubleType;
    const char *emptyText;
};

// The row for the empty engine name expects the same literals as the PARADOX row; only DEFAULT,
// POSTGRESQL and SQLITE among the date-less or ISO rows write booleans other than quoted letters.
const DialectCase kDialectCases[] = {
    {"INTERBASE", "'03/05/2022'", "'03/05/2022 14:30:00'", "'T'", "'F'", "DOUBLE PRECISION", "''"},
    {"SQLSERVER", "'03/05/2022'", "'03/05/2022 14:30:00'", "'T'", "'F'", "DOUBLE PRECISION", "''"},
    {"ACCESS", "44625.0000000000", "44625.6041666667", "-1", "0", "DOUBLE", "' '"},
    {"SYBASE", "'2022-03-05 00:00:00'", "'2022-03-05 14:30:00'", "", "", "DOUBLE PRECISION", "''"},
    {"MYSQL", "'2022-03-05 00:00:00'", "'2022-03-05 14:30:00'", "'T'", "'F'", "DOUBLE PRECISION", "''"},
    {"ORACLE", "'05/03/22'", "'05/03/22 14:30:00'", "'T'", "'F'", "DOUBLE PRECISION", "''"},
    {"DEFAULT", "", "", "TRUE", "FALSE", "DOUBLE PRECISION", "''"},
    {"POSTGRESQL", "'2022-03-05'", "'2022-03-05 14:30:00'", "TRUE", "FALSE", "DOUBLE PRECISION", "''"},
    {"SQLITE", "'2022-03-05'", "'2022-03-05 14:30:00'", "1", "0", "DOUBLE PRECISION", "''"},
    {"PARADOX", "", "", "", "", "DOUBLE PRECISION", "''"},
    {"", "", "", "", "", "DOUBLE PRECISION", "''"},
};

TEST(SqlDialect, WritesTheLiteralsOfEachEngine)
{
    for (const DialectCase &c : kDialectCases) {
        SCOPED_TRACE(c.engine);
        const SqlDialect dialect(QString::fromLatin1(c.engine));
        EXPECT_EQ(dialect.fecha_sql(at(0, 0)), QString::fromLatin1(c.dateOnly));
        EXPECT_EQ(dialect.fecha_sql(at(14, 30)), QString::fromLatin1(c.dateAndTime));
        EXPECT_EQ(dialect.bool_sql(true), QString::fromLatin1(c.trueLiteral));
        EXPECT_EQ(dialect.bool_sql(false), QString::fromLatin1(c.falseLiteral));
        EXPECT_EQ(dialect.DoubleDef(), QString::fromLatin1(c.doubleType));
        // Empty text becomes '' on every engine except ACCESS, where it becomes a quoted single
        // space.
        EXPECT_EQ(dialect.StrQuoted(QString()), QString::fromLatin1(c.emptyText));
        // Every engine doubles an embedded single quote.
        EXPECT_EQ(dialect.StrQuoted(QStringLiteral("O'Neil")), QStringLiteral("'O''Neil'"));
    }
}

TEST(SqlText, QuotesNamesTypedByUsers)
{
    struct Case
    {
        const char *text;
        bool replaceQuote;
        bool trim;
        const char *expected;
    };
    // With both flags on, quotes and backquotes go, double quotes turn into spaces and outer
    // spaces are trimmed. With both off, only the backquotes go. Text that would trim to nothing
    // keeps its spaces, so "'' " leaves one space.
    const Case cases[] = {
        {"O'Neil", true, true, "'ONeil'"},
        {"  `Ana` \"la\" ", true, true, "'Ana  la'"},
        {"  `Ana` \"la\" ", false, false, "'  Ana \"la\" '"},
        {"   ", true, true, "'   '"},
        {"'' ", true, true, "' '"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(texto_sql(QString::fromUtf8(c.text), c.replaceQuote, c.trim),
                  QString::fromUtf8(c.expected));
    }
}

TEST(SqlText, FloatsHaveSixDecimalsAndAPoint)
{
    // The output always has six decimals and no exponent: -0.1234567 rounds to -0.123457, and 1e7
    // prints in full.
    const std::pair<double, const char *> cases[] = {
        {12.5, "12.500000"}, {-0.1234567, "-0.123457"}, {1e7, "10000000.000000"}, {0, "0.000000"}};
    for (const auto &[value, expected] : cases)
        EXPECT_EQ(TImpQuery::FloatToStr(value), QString::fromLatin1(expected));
}

// Statement lines and the text a helper derives from them.
struct StatementCase
{
    // The lines of a multi-line statement, as TImpQuery::SQL holds them.
    QStringList lines;
    const char *expected;
};

TEST(SqlText, CountStatementKeepsTheTextFromFromOnAndDropsTheOrder)
{
    // The text from "from" onward follows "select count(*) " and the order-by part is cut,
    // whatever its case. So "select a", "from t", "Order By a" gives "select count(*)  from t ".
    const StatementCase cases[] = {
        {{"select a, b from t where x = 1 order by a"}, "select count(*)  from t where x = 1 "},
        {{"select a", "from t", "Order By a"}, "select count(*)  from t "},
        {{"select a from t"}, "select count(*)  from t"},
    };
    for (const StatementCase &c : cases)
        EXPECT_EQ(TImpQuery::RecordCountStatement(c.lines), QString::fromLatin1(c.expected));
}

TEST(SqlText, StatementTableIsTheTableAStatementChanges)
{
    // The table name is upper-cased. It is found after update, delete from or insert into, across
    // tabs and line breaks; a select or blank text gives an empty name.
    const StatementCase cases[] = {
        {{"update  coti0001 set a = 1"}, "COTI0001"},
        {{"delete from", "\tcoti0002 where x = 1"}, "COTI0002"},
        {{"INSERT INTO coti0003 (a) values (1)"}, "COTI0003"},
        {{"select * from coti0001"}, ""},
        {{"  "}, ""},
    };
    for (const StatementCase &c : cases)
        EXPECT_EQ(TImpQuery::StatementTable(c.lines), QString::fromLatin1(c.expected));
}

}  // namespace
