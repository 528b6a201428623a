/*
 * Converts a query column's QVariant into the types callers ask for. Numeric reads give zero when
 * the value is null or holds no number. Dates accept a QDate, anything QVariant can turn into a
 * QDateTime, or ISO text with optional milliseconds.
 */
#include "tfield.h"

#include <cmath>

namespace {

// The value as a number; false when it holds no number.
bool asNumber(const QVariant &value, double *number)
{
    // Null is refused first, so a null column reads as 0 in every numeric accessor.
    if (value.isNull())
        return false;
    bool ok = false;
    *number = value.toDouble(&ok);
    return ok;
}

}  // namespace

TField::TField(QString name, QVariant value) : name_(std::move(name)), value_(std::move(value)) {}

bool TField::IsNull() const
{
    return value_.isNull();
}

QString TField::AsString() const
{
    return value_.isNull() ? QString() : value_.toString();
}

int TField::AsInteger() const
{
    return static_cast<int>(AsLargeInt());
}

qint64 TField::AsLargeInt() const
{
    bool ok = false;
    // The whole-number conversion is tried first so large integers keep full precision. Only then
    // is the value read as a double and rounded half away from zero, so 2.5 gives 3.
    const qint64 whole = value_.toLongLong(&ok);
    if (ok)
        return whole;
    double number = 0;
    return asNumber(value_, &number) ? std::llround(number) : 0;
}

double TField::AsFloat() const
{
    double number = 0;
    return asNumber(value_, &number) ? number : 0.0;
}

bool TField::AsBoolean() const
{
    double number = 0;
    // Any number above zero is true, so -1 and 0 are false. Values that are not numbers fall back
    // to QVariant's own boolean conversion.
    if (asNumber(value_, &number))
        return number > 0;
    return value_.toBool();
}

TDateTime TField::AsDateTime() const
{
    if (value_.isNull())
        return {};
    if (value_.metaType().id() == QMetaType::QDate)
        return TDateTime::fromDate(value_.toDate());
    QDateTime dateTime = value_.toDateTime();
    // Text the variant cannot convert is trimmed and parsed as ISO with optional milliseconds.
    // Text that still fails gives an invalid QDateTime to fromDateTime.
    if (!dateTime.isValid())
        dateTime = QDateTime::fromString(value_.toString().trimmed(), Qt::ISODateWithMs);
    return TDateTime::fromDateTime(dateTime);
}
