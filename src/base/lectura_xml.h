#pragma once

#include <QByteArray>
#include <QDomDocument>
#include <QString>

// Reads an XML document from outside as data only: a document type declaration is refused, so
// no entity is ever declared or expanded, and a file is read only up to kTamanoMaximoArchivo.
// Errors are in Spanish and say where ("línea 12, columna 5: ...").
class LecturaXml
{
public:
    static constexpr qint64 kTamanoMaximoArchivo = 4 * 1024 * 1024;

    // False, with error() set, when the bytes are not well-formed XML or declare a document type.
    bool leo(const QByteArray &bytes);
    // The same for a file; also false when it cannot be read or is larger than the maximum.
    bool leo_archivo(const QString &ruta);

    const QDomDocument &documento() const { return documento_; }
    const QString &error() const { return error_; }
    // False when the last input could not be read or was not well-formed XML: not XML at all.
    bool es_xml() const { return es_xml_; }

private:
    bool refuso(const QString &motivo);

    QDomDocument documento_;
    QString error_;
    bool es_xml_ = false;
};
