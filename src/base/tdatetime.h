#pragma once

#include <QDate>
#include <QDateTime>
#include <QTime>

// A date and time as days since 1899-12-30 (fraction = time of day); 0 is "no date".
class TDateTime
{
public:
    constexpr TDateTime() = default;
    constexpr explicit TDateTime(double serial) : serial_(serial) {}

    static TDateTime fromDate(const QDate &date);
    static TDateTime fromDateTime(const QDateTime &dateTime);
    static TDateTime now();
    static TDateTime today();

    constexpr double serial() const { return serial_; }
    constexpr bool isZero() const { return serial_ == 0.0; }
    bool hasTime() const;

    QDate date() const;
    QTime time() const;
    QDateTime toDateTime() const;
    TDateTime dateOnly() const;

    // Formats with "yyyy", "MM", "dd", "HH"/"hh", "nn" (minutes), "ss", "zzz".
    QString format(const QString &pattern) const;

    friend constexpr bool operator==(TDateTime a, TDateTime b) { return a.serial_ == b.serial_; }
    friend constexpr auto operator<=>(TDateTime a, TDateTime b) { return a.serial_ <=> b.serial_; }

private:
    double serial_ = 0.0;
};
