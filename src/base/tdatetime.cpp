#include "tdatetime.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kMsecsPerDay = 86400000.0;

const QDate &epoch()
{
    static const QDate date(1899, 12, 30);
    return date;
}

// Serial days of the date part (toward zero) and milliseconds of the time part.
struct SerialParts
{
    qint64 days;
    qint64 msecs;
};

// The last millisecond of 9999-12-31 and of 0001-01-01 (time counting backwards before the
// epoch): the range of dates a serial stands for.
constexpr double kLastSerial = 2958465.0 + 86399999.0 / kMsecsPerDay;
constexpr double kFirstSerial = -693593.0 - 86399999.0 / kMsecsPerDay;

// A serial outside the range of dates is its nearest end; one that is not a number, no date.
double clampedSerial(double serial)
{
    return std::isnan(serial) ? 0.0 : std::clamp(serial, kFirstSerial, kLastSerial);
}

SerialParts splitSerial(double unclamped)
{
    const double serial = clampedSerial(unclamped);
    // Before the epoch the time of day is the absolute value of the fraction.
    double whole = std::trunc(serial);
    qint64 msecs = std::llround(std::fabs(serial - whole) * kMsecsPerDay);
    if (msecs >= static_cast<qint64>(kMsecsPerDay)) {
        msecs = 0;
        whole += serial < 0 ? -1.0 : 1.0;
    }
    return {static_cast<qint64>(whole), msecs};
}

struct DateAndTime
{
    QDate date;
    QTime time;
};

// One token of a format pattern and the text it stands for.
struct FormatToken
{
    QLatin1StringView pattern;
    QString (*render)(const DateAndTime &);
};

QString padded(int value, int width)
{
    return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0'));
}

const FormatToken kFormatTokens[] = {
    {QLatin1StringView("yyyy"), [](const DateAndTime &dt) { return padded(dt.date.year(), 4); }},
    {QLatin1StringView("zzz"), [](const DateAndTime &dt) { return padded(dt.time.msec(), 3); }},
    {QLatin1StringView("MM"), [](const DateAndTime &dt) { return padded(dt.date.month(), 2); }},
    {QLatin1StringView("dd"), [](const DateAndTime &dt) { return padded(dt.date.day(), 2); }},
    {QLatin1StringView("HH"), [](const DateAndTime &dt) { return padded(dt.time.hour(), 2); }},
    {QLatin1StringView("hh"), [](const DateAndTime &dt) { return padded(dt.time.hour(), 2); }},
    {QLatin1StringView("nn"), [](const DateAndTime &dt) { return padded(dt.time.minute(), 2); }},
    {QLatin1StringView("ss"), [](const DateAndTime &dt) { return padded(dt.time.second(), 2); }},
};

} // namespace

TDateTime TDateTime::fromDate(const QDate &date)
{
    if (!date.isValid())
        return TDateTime();
    return TDateTime(static_cast<double>(epoch().daysTo(date)));
}

TDateTime TDateTime::fromDateTime(const QDateTime &dateTime)
{
    if (!dateTime.isValid())
        return TDateTime();
    const double days = static_cast<double>(epoch().daysTo(dateTime.date()));
    const double fraction = dateTime.time().msecsSinceStartOfDay() / kMsecsPerDay;
    return TDateTime(days < 0 ? days - fraction : days + fraction);
}

TDateTime TDateTime::now()
{
    return fromDateTime(QDateTime::currentDateTime());
}

TDateTime TDateTime::today()
{
    return fromDate(QDate::currentDate());
}

bool TDateTime::hasTime() const
{
    return serial_ != std::trunc(serial_);
}

QDate TDateTime::date() const
{
    return epoch().addDays(splitSerial(serial_).days);
}

QTime TDateTime::time() const
{
    return QTime::fromMSecsSinceStartOfDay(static_cast<int>(splitSerial(serial_).msecs));
}

QDateTime TDateTime::toDateTime() const
{
    return QDateTime(date(), time());
}

TDateTime TDateTime::dateOnly() const
{
    return TDateTime(std::trunc(serial_));
}

QString TDateTime::format(const QString &pattern) const
{
    const DateAndTime dateTime{date(), time()};
    QString result;
    qsizetype i = 0;
    while (i < pattern.size()) {
        const auto token = std::find_if(std::begin(kFormatTokens), std::end(kFormatTokens),
                                        [&](const FormatToken &t) {
                                            return QStringView(pattern).mid(i).startsWith(t.pattern);
                                        });
        if (token == std::end(kFormatTokens)) {
            result.append(pattern.at(i++));
        } else {
            result.append(token->render(dateTime));
            i += token->pattern.size();
        }
    }
    return result;
}
