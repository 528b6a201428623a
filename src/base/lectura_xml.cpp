/*
 * Parses XML into a QDomDocument in two passes: a streaming scan of the prolog rejects any DOCTYPE
 * before the DOM parser sees the bytes, then setContent builds the tree. Each failure goes through
 * refuso, which empties the document and stores a Spanish message, so documento() is empty
 * whenever a read fails.
 */
#include "lectura_xml.h"

#include <QFile>
#include <QXmlStreamReader>

namespace {

QString donde(qint64 linea, qint64 columna)
{
    return QStringLiteral("línea %1, columna %2: ").arg(linea).arg(columna);
}

// The line where the document type declaration begins, when the prolog holds one; 0 otherwise.
// The scan stops at the first element: a declaration can only come before it.
qint64 linea_de_declaracion_de_tipo(const QByteArray &bytes)
{
    QXmlStreamReader lector(bytes);
    while (!lector.atEnd()) {
        switch (lector.readNext()) {
        case QXmlStreamReader::DTD: {
            // The token ends where the reader stands; its text is the declaration and the
            // blanks before it.
            const QStringView declaracion = lector.text();
            return lector.lineNumber() -
                   declaracion.sliced(declaracion.indexOf(u'<')).count(u'\n');
        }
        case QXmlStreamReader::StartElement:
        // A malformed prolog gives 0 here, and the DOM parser then reports the error with its
        // position.
        case QXmlStreamReader::Invalid:
            return 0;
        default:
            break;
        }
    }
    return 0;
}

} // namespace

bool LecturaXml::leo(const QByteArray &bytes)
{
    documento_.clear();
    error_.clear();
    es_xml_ = false;
    if (const qint64 linea = linea_de_declaracion_de_tipo(bytes); linea > 0) {
        // A refused declaration still counts as XML, since the text was read as XML up to it.
        es_xml_ = true;
        return refuso(QStringLiteral("línea %1: el documento declara un tipo de documento "
                                     "(<!DOCTYPE>), que no se admite")
                          .arg(linea));
    }
    QString mensaje;
    int linea = 0;
    int columna = 0;
    if (!documento_.setContent(bytes, &mensaje, &linea, &columna)) {
        return refuso(donde(linea, columna) + QStringLiteral("el texto no es XML válido (%1)")
                                                  .arg(mensaje));
    }
    es_xml_ = true;
    return true;
}

bool LecturaXml::leo_archivo(const QString &ruta)
{
    documento_.clear();
    es_xml_ = false;
    QFile archivo(ruta);
    if (!archivo.exists())
        return refuso(QStringLiteral("el archivo no existe"));
    if (!archivo.open(QIODevice::ReadOnly))
        return refuso(QStringLiteral("no se pudo abrir el archivo (%1)").arg(archivo.errorString()));
    // Reading one byte past the limit tells an oversized file from one of exactly the maximum
    // without reading the rest.
    const QByteArray bytes = archivo.read(kTamanoMaximoArchivo + 1);
    if (archivo.error() != QFileDevice::NoError)
        return refuso(QStringLiteral("no se pudo leer el archivo (%1)").arg(archivo.errorString()));
    if (bytes.size() > kTamanoMaximoArchivo) {
        return refuso(QStringLiteral("el archivo supera el tamaño máximo de %1 MiB")
                          .arg(kTamanoMaximoArchivo / (1024 * 1024)));
    }
    return leo(bytes);
}

bool LecturaXml::refuso(const QString &motivo)
{
    documento_.clear();
    error_ = motivo;
    return false;
}
