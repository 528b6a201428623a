/*
 * Reads the XML answers of the remote data service. Parse turns a response body into a document.
 * LoadResult then reads the column definitions under "Fields" and rebuilds the table from them. It
 * fills one record per child of "Data", converting each cell by its column's type. Cells are
 * matched to columns by their FieldName through a FieldLookup built from the definition names, so
 * cell order inside a row does not matter.
 */
#include "remote_answer.h"

#include "field_lookup.h"
#include "xml_lectura.h"

namespace {

const QString kFieldValue = QStringLiteral("FieldValue");

// A type name not in the table gives UnknownType, which cellValue reads as text.
QMetaType::Type typeOf(const QString &fieldType)
{
    static const QHash<QString, QMetaType::Type> kTypes = {
        {QStringLiteral("ftString"), QMetaType::QString},
        {QStringLiteral("ftSmallint"), QMetaType::Int},
        {QStringLiteral("ftInteger"), QMetaType::Int},
        {QStringLiteral("ftWord"), QMetaType::Int},
        {QStringLiteral("ftFloat"), QMetaType::Double},
        {QStringLiteral("ftCurrency"), QMetaType::Double},
        {QStringLiteral("tDate"), QMetaType::QDate},
        {QStringLiteral("ftDate"), QMetaType::QDate},
        {QStringLiteral("ftTime"), QMetaType::QTime},
        {QStringLiteral("ftDateTime"), QMetaType::QDateTime},
    };
    return kTypes.value(fieldType, QMetaType::UnknownType);
}

// QTime and QDateTime columns are read through this same yyyyMMdd pattern. A zero date becomes a
// null value rather than a date.
QVariant dateValue(const QDomElement &cell)
{
    const TDateTime date = xml_fecha(cell, kFieldValue, QStringLiteral("yyyyMMdd"));
    return date.isZero() ? QVariant() : QVariant(date.toDateTime());
}

QList<QDomElement> childElements(const QDomElement &parent)
{
    QList<QDomElement> children;
    for (QDomElement child = parent.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement())
        children << child;
    return children;
}

}  // namespace

bool RemoteAnswer::Parse(const QByteArray &body, QDomDocument &xml, QString &why)
{
    QString message;
    int line = 0;
    int column = 0;
    // A parse that yields no document element also counts as a failure.
    if (xml.setContent(body, &message, &line, &column) && !xml.documentElement().isNull())
        return true;
    // The document is cleared so the caller never sees partial content from a failed parse.
    xml.clear();
    why = QStringLiteral("La respuesta del servicio remoto de datos no es un documento XML válido. "
                         "Detalle: línea %1, columna %2: %3")
              .arg(line)
              .arg(column)
              .arg(message);
    return false;
}

int RemoteAnswer::ConnectError(const QDomDocument &xml)
{
    return xml_entero(xml.documentElement(), QStringLiteral("Error"));
}

void RemoteAnswer::LoadResult(const QDomDocument &xml, TMemTable &table)
{
    const QDomElement root = xml.documentElement();
    // The names are taken in the order of the definitions, so a position found through columns is
    // also an index into defs.
    const QList<TMemTable::FieldDef> defs = fieldDefsOf(xml_hijo(root, QStringLiteral("Fields")));
    QStringList names;
    for (const TMemTable::FieldDef &def : defs)
        names << def.name;
    FieldLookup columns;
    columns.reset(names);
    // The definitions are set before Open so the table opens with the answer's columns.
    table.setFieldDefs(defs);
    table.Open();
    for (const QDomElement &row : childElements(xml_hijo(root, QStringLiteral("Data"))))
        table.AppendRecord(rowOf(row, defs, columns));
    table.First();
}

QList<TMemTable::FieldDef> RemoteAnswer::fieldDefsOf(const QDomElement &fields)
{
    QList<TMemTable::FieldDef> defs;
    for (const QDomElement &field : childElements(fields)) {
        defs.append({xml_texto(field, QStringLiteral("FieldName")),
                     typeOf(xml_texto(field, QStringLiteral("FieldType"))),
                     xml_entero(field, QStringLiteral("FieldSize"))});
    }
    return defs;
}

QVariantList RemoteAnswer::rowOf(const QDomElement &row, const QList<TMemTable::FieldDef> &defs,
                                 const FieldLookup &columns)
{
    // Every column starts null, so a column with no cell in the row stays null.
    QVariantList values(defs.size());
    for (const QDomElement &cell : childElements(row)) {
        // A cell whose FieldName matches no column is skipped. When two cells name the same
        // column, the later one wins.
        const int column = columns.indexOf(xml_texto(cell, QStringLiteral("FieldName")));
        if (column >= 0)
            values[column] = cellValue(cell, defs.at(column).type);
    }
    return values;
}

QVariant RemoteAnswer::cellValue(const QDomElement &cell, QMetaType::Type type)
{
    switch (type) {
    case QMetaType::Int:
        return xml_entero(cell, kFieldValue);
    case QMetaType::Double:
        return xml_real(cell, kFieldValue);
    case QMetaType::QDate:
    case QMetaType::QTime:
    case QMetaType::QDateTime:
        return dateValue(cell);
    default:
        return xml_texto(cell, kFieldValue);
    }
}
