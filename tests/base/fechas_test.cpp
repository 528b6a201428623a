/*
 * Tests how texts become dates, and how TDateTime stores a date as a serial number of days from 30
 * December 1899, with the time as the fraction of the day. Table-driven cases cover yyyyMMdd and
 * yyyyMMddHHnn parsing, the serial mapping both ways, millisecond round trips, serials beyond the
 * representable range, and format tokens. Failed parses are compared against what fromDateTime
 * gives for an invalid QDateTime.
 */
#include "fechas.h"
#include "tdatetime.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

QDateTime at(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms));
}

struct TextDateCase
{
    const char *texto;
    QDateTime expected;  // invalid: no date
};

// 20240229 is valid because 2024 is a leap year, while 20230229 is not. A 12-digit text adds hour
// and minute, as 202403151045 gives 10:45.
const TextDateCase kTextDateCases[] = {
    {"20240229", at(2024, 2, 29)},
    {"20240231", QDateTime()},  // 31 February
    {"20230229", QDateTime()},
    {"20241301", QDateTime()},
    {"", QDateTime()},
    {"2024AB01", QDateTime()},
    {"00000000", QDateTime()},
    {"202403151045", at(2024, 3, 15, 10, 45)},
    {"202403152460", QDateTime()},  // hour 24
    {"202403151", QDateTime()},     // no minute
    {"20240315", at(2024, 3, 15)},  // shorter than 9: date only
};

class FechaDeTextoTest : public testing::TestWithParam<TextDateCase>
{
};

TEST_P(FechaDeTextoTest, ParsesOrGivesZero)
{
    const TextDateCase &c = GetParam();
    const TDateTime expected = TDateTime::fromDateTime(c.expected);
    EXPECT_EQ(fecha_hora_de_texto(QString::fromLatin1(c.texto)), expected);
    // fecha_de_yyyymmdd is tried only on texts of up to eight characters, the ones that carry no
    // time.
    if (strlen(c.texto) <= 8) {
        EXPECT_EQ(fecha_de_yyyymmdd(QString::fromLatin1(c.texto)), expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, FechaDeTextoTest, testing::ValuesIn(kTextDateCases));

struct SerialCase
{
    QDateTime dateTime;
    double serial;
};

// Serials count days from 1899-12-30: 2024-01-01 is 45292, and 18:00 adds 18/24 = 0.75. 1899-12-29
// 06:00 is day -1 with 0.25 more, giving -1.25.
const SerialCase kSerialCases[] = {
    {at(1899, 12, 30), 0.0},
    {at(1900, 1, 1), 2.0},
    {at(2024, 1, 1), 45292.0},
    {at(2024, 1, 1, 18), 45292.75},
    {at(1899, 12, 29, 6), -1.25},  // before the epoch the fraction counts backwards
};

class TDateTimeSerialTest : public testing::TestWithParam<SerialCase>
{
};

TEST_P(TDateTimeSerialTest, MapsDatesToSerialsAndBack)
{
    const SerialCase &c = GetParam();
    EXPECT_DOUBLE_EQ(TDateTime::fromDateTime(c.dateTime).serial(), c.serial);
    EXPECT_EQ(TDateTime(c.serial).date(), c.dateTime.date());
    EXPECT_EQ(TDateTime(c.serial).time(), c.dateTime.time());
}

INSTANTIATE_TEST_SUITE_P(Cases, TDateTimeSerialTest, testing::ValuesIn(kSerialCases));

TEST(TDateTime, RoundTripsToTheMillisecond)
{
    // The samples include a time one millisecond after midnight, a date before the epoch and the
    // last millisecond of 9999. Each has a nonzero time, so hasTime must hold for all of them.
    const QDateTime samples[] = {
        at(2024, 2, 29, 23, 59, 59, 999), at(2024, 2, 29, 0, 0, 0, 1), at(1999, 12, 31, 12, 0, 0, 500),
        at(1800, 7, 4, 8, 30, 15, 250),   at(9999, 12, 31, 23, 59, 59, 999)};
    for (const QDateTime &sample : samples) {
        const TDateTime value = TDateTime::fromDateTime(sample);
        EXPECT_EQ(value.toDateTime(), sample) << sample.toString(Qt::ISODateWithMs).toStdString();
        EXPECT_TRUE(value.hasTime());
        EXPECT_EQ(value.dateOnly(), TDateTime::fromDate(sample.date()));
    }
}

// A serial outside the dates a serial can stand for reads as the nearest end of the range.
struct OutOfRangeCase
{
    const char *description;
    double serial;
    QDateTime expected;
};

// 2958465.5 is noon on 9999-12-31, so anything past that day, infinity included, reads as that
// day's last millisecond. NaN reads as serial 0. Because the fraction counts backwards before the
// epoch, the far negative end reads as 23:59:59.999 on 1 January of year 1.
const OutOfRangeCase kOutOfRangeCases[] = {
    {"not a number", std::numeric_limits<double>::quiet_NaN(), at(1899, 12, 30)},
    {"infinity", std::numeric_limits<double>::infinity(), at(9999, 12, 31, 23, 59, 59, 999)},
    {"minus infinity", -std::numeric_limits<double>::infinity(), at(1, 1, 1, 23, 59, 59, 999)},
    {"1e300", 1e300, at(9999, 12, 31, 23, 59, 59, 999)},
    {"-1e300", -1e300, at(1, 1, 1, 23, 59, 59, 999)},
    {"just past the last day", 2958466.5, at(9999, 12, 31, 23, 59, 59, 999)},
    {"the last day", 2958465.5, at(9999, 12, 31, 12)},
    {"the first day", -693593.5, at(1, 1, 1, 12)},
};

void PrintTo(const OutOfRangeCase &c, std::ostream *os)
{
    *os << c.description;
}

class TDateTimeOutOfRangeTest : public testing::TestWithParam<OutOfRangeCase>
{
};

TEST_P(TDateTimeOutOfRangeTest, ReadsAsTheNearestEndOfTheRange)
{
    const OutOfRangeCase &c = GetParam();
    const TDateTime value(c.serial);
    // Compared as ISO strings with milliseconds so that a mismatch prints readable dates.
    EXPECT_EQ(value.toDateTime().toString(Qt::ISODateWithMs).toStdString(),
              c.expected.toString(Qt::ISODateWithMs).toStdString());
    EXPECT_EQ(value.format(QStringLiteral("yyyyMMdd")).toStdString(),
              c.expected.toString(QStringLiteral("yyyyMMdd")).toStdString());
}

INSTANTIATE_TEST_SUITE_P(Cases, TDateTimeOutOfRangeTest, testing::ValuesIn(kOutOfRangeCases));

TEST(TDateTime, DateWithoutTimeHasNoTime)
{
    EXPECT_FALSE(TDateTime::fromDate(QDate(2024, 5, 1)).hasTime());
    EXPECT_TRUE(TDateTime::fromDate(QDate()).isZero());
}

struct FormatCase
{
    const char *pattern;
    const char *expected;
};

// From 2024-03-05 07:09:08.042: "nn" gives minutes, "zzz" milliseconds, and both "HH" and "hh"
// give the hour. Text with no token, such as "a-b", passes through unchanged.
const FormatCase kFormatCases[] = {
    {"dd/MM/yyyy", "05/03/2024"},
    {"yyyyMMdd", "20240305"},
    {"yyyyMMddHHnn", "202403050709"},
    {"dd/MM/yyyy hh:nn:ss.zzz", "05/03/2024 07:09:08.042"},
    {"a-b", "a-b"},
};

class TDateTimeFormatTest : public testing::TestWithParam<FormatCase>
{
};

TEST_P(TDateTimeFormatTest, FormatsTheTokens)
{
    const TDateTime value = TDateTime::fromDateTime(at(2024, 3, 5, 7, 9, 8, 42));
    EXPECT_EQ(value.format(QString::fromLatin1(GetParam().pattern)),
              QString::fromLatin1(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(Cases, TDateTimeFormatTest, testing::ValuesIn(kFormatCases));

TEST(TDateTime, ZeroFormatsAsTheEpoch)
{
    EXPECT_EQ(TDateTime().format(QStringLiteral("yyyyMMdd")), QStringLiteral("18991230"));
}

} // namespace
