#pragma once

#include "field_lookup.h"
#include "tfield.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QVariant>

// A result set held in memory: column definitions and rows, walked like a query
// (First, Next, Eof, FieldByName).
class TMemTable
{
public:
    struct FieldDef
    {
        QString name;
        QMetaType::Type type = QMetaType::UnknownType;
        int size = 0;
    };

    // Replaces the columns and removes every row; the table is left closed.
    void setFieldDefs(const QList<FieldDef> &defs);
    const QList<FieldDef> &FieldDefs() const { return defs_; }

    void Open();
    void Close();
    bool Active() const { return active_; }

    // Appends one row (values in column order, missing ones null) and moves to it.
    void AppendRecord(const QVariantList &values);

    void First();
    void Next();
    bool Eof() const;
    int RecordCount() const { return static_cast<int>(rows_.size()); }

    TField FieldByName(const QString &name) const;
    int FieldCount() const { return lookup_.count(); }
    TField Fields(int index) const;

private:
    QList<FieldDef> defs_;
    FieldLookup lookup_;
    QList<QVariantList> rows_;
    int current_ = 0;
    bool active_ = false;
};
