#pragma once

#include "tdatetime.h"

#include <QString>
#include <QVariant>

// One column of the current row of a query.
class TField
{
public:
    TField(QString name, QVariant value);

    const QString &FieldName() const { return name_; }
    const QVariant &Value() const { return value_; }
    bool IsNull() const;
    QString AsString() const;
    int AsInteger() const;
    qint64 AsLargeInt() const;
    double AsFloat() const;
    bool AsBoolean() const;  // true when greater than 0
    TDateTime AsDateTime() const;

private:
    QString name_;
    QVariant value_;
};
