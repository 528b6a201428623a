#pragma once

#include "field_lookup.h"
#include "tmemtable.h"

#include <QByteArray>
#include <QDomDocument>
#include <QString>

// Reads the answers of the remote data service.
class RemoteAnswer
{
public:
    // Loads the body into xml; false, with the reason in why, when it is not an XML document.
    static bool Parse(const QByteArray &body, QDomDocument &xml, QString &why);
    // The integer of "Error" under the document element of a connect answer (0 when missing).
    static int ConnectError(const QDomDocument &xml);
    // Replaces the columns of table by those of the answer's "Fields" and fills it with the rows
    // of its "Data"; the table is left open on its first row.
    static void LoadResult(const QDomDocument &xml, TMemTable &table);

private:
    static QList<TMemTable::FieldDef> fieldDefsOf(const QDomElement &fields);
    static QVariantList rowOf(const QDomElement &row, const QList<TMemTable::FieldDef> &defs,
                              const FieldLookup &columns);
    static QVariant cellValue(const QDomElement &cell, QMetaType::Type type);
};
