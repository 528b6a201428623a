#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// Column positions by name, without regard to case. Each spelling asked for is resolved once.
class FieldLookup
{
public:
    void reset(const QStringList &names);
    const QStringList &names() const { return names_; }
    int count() const { return static_cast<int>(names_.size()); }
    // -1 when no column has that name.
    int indexOf(const QString &name) const;
    // Raises EDatabaseError naming the column when there is none.
    int require(const QString &name) const;

private:
    QStringList names_;
    mutable QHash<QString, int> resolved_;
};
