/*
 * Keeps the rows as value lists in column order with a cursor index; a name lookup built from the
 * definitions maps names to positions, and Eof, true also while closed, makes every column read as
 * null.
 */
#include "tmemtable.h"

#include "edatabaseerror.h"

void TMemTable::setFieldDefs(const QList<FieldDef> &defs)
{
    defs_ = defs;
    QStringList names;
    for (const FieldDef &def : defs)
        names << def.name;
    lookup_.reset(names);
    rows_.clear();
    current_ = 0;
    active_ = false;
}

void TMemTable::Open()
{
    active_ = true;
    current_ = 0;
}

void TMemTable::Close()
{
    active_ = false;
}

void TMemTable::AppendRecord(const QVariantList &values)
{
    QVariantList row = values;
    // resize pads short rows with nulls and drops extra values, so every row holds exactly
    // FieldCount entries.
    row.resize(FieldCount());
    rows_.append(row);
    current_ = RecordCount() - 1;
}

void TMemTable::First()
{
    current_ = 0;
}

void TMemTable::Next()
{
    if (!Eof())
        ++current_;
}

bool TMemTable::Eof() const
{
    return !active_ || current_ >= RecordCount();
}

TField TMemTable::FieldByName(const QString &name) const
{
    return Fields(lookup_.require(name));
}

TField TMemTable::Fields(int index) const
{
    if (index < 0 || index >= FieldCount())
        throw EDatabaseError(QStringLiteral("List index out of bounds (%1)").arg(index));
    const QVariant value = Eof() ? QVariant() : rows_.at(current_).at(index);
    return TField(lookup_.names().at(index), value);
}
