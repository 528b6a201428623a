/*
 * Builds a minimal .docx package in memory. documentXml streams the paragraphs into
 * WordprocessingML under one namespace. build then places that part, with fixed content-type and
 * relationship parts, into a zip archive written to a libzip memory buffer, and reads the finished
 * bytes back out of that buffer. Each libzip failure becomes a std::runtime_error carrying the
 * step name and libzip's message.
 */
#include "docx_writer.h"

#include <QXmlStreamWriter>

#include <zip.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace {

const QString kW = QStringLiteral("http://schemas.openxmlformats.org/wordprocessingml/2006/main");

const char kContentTypes[] =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
    R"(<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">)"
    R"(<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>)"
    R"(<Default Extension="xml" ContentType="application/xml"/>)"
    R"(<Override PartName="/word/document.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"/>)"
    R"(</Types>)";

const char kPackageRelations[] =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
    R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
    R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="word/document.xml"/>)"
    R"(</Relationships>)";

// A null error yields an empty reason, so the message ends with the step name alone.
[[noreturn]] void raise(const char *what, zip_error_t *error)
{
    const std::string reason = error ? zip_error_strerror(error) : "";
    throw std::runtime_error(std::string("No se pudo armar el documento: ") + what + " " + reason);
}

bool isXmlCharacter(char16_t c)
{
    // Accepts tab, line feed, carriage return, everything from space up to just below the
    // surrogate range, and U+E000 to U+FFFD. Surrogates are left to the caller.
    return c == u'\t' || c == u'\n' || c == u'\r' || (c >= 0x20 && c < 0xD800)
           || (c >= 0xE000 && c <= 0xFFFD);
}

// The text with every character XML cannot hold (control characters other than tabs and line
// breaks, halves of surrogate pairs standing alone, U+FFFE and U+FFFF) replaced by U+FFFD.
QString xmlText(const QString &text)
{
    QString legal = text;
    for (qsizetype i = 0; i < legal.size(); ++i) {
        // A valid high-low pair is skipped whole, so a character beyond U+FFFF survives. A lone
        // surrogate fails isXmlCharacter and is replaced: "a", lone U+D800, "b" becomes "a",
        // U+FFFD, "b".
        if (legal.at(i).isHighSurrogate() && i + 1 < legal.size() && legal.at(i + 1).isLowSurrogate())
            ++i;
        else if (!isXmlCharacter(legal.at(i).unicode()))
            legal[i] = QChar::ReplacementCharacter;
    }
    return legal;
}

// The font size in half points, within the sizes word processors take (1 to 1638 points).
int halfPoints(int points)
{
    // WordprocessingML sizes are in half points. For example, 12 points gives 24, and 0 is raised
    // to 1 point and gives 2.
    return 2 * std::clamp(points, 1, 1638);
}

void writeRun(QXmlStreamWriter &xml, const DocxRun &run)
{
    xml.writeStartElement(kW, QStringLiteral("r"));
    xml.writeStartElement(kW, QStringLiteral("rPr"));
    xml.writeStartElement(kW, QStringLiteral("rFonts"));
    // The same font name is set for the ASCII, high-ANSI and complex-script ranges, so the run's
    // font does not depend on which range a character falls in.
    for (const char *attribute : {"ascii", "hAnsi", "cs"})
        xml.writeAttribute(kW, QString::fromLatin1(attribute), xmlText(run.font));
    xml.writeEndElement();
    if (run.bold)
        xml.writeEmptyElement(kW, QStringLiteral("b"));
    xml.writeEmptyElement(kW, QStringLiteral("sz"));
    xml.writeAttribute(kW, QStringLiteral("val"), QString::number(halfPoints(run.size)));
    if (run.underline) {
        xml.writeEmptyElement(kW, QStringLiteral("u"));
        xml.writeAttribute(kW, QStringLiteral("val"), QStringLiteral("single"));
    }
    xml.writeEndElement();
    xml.writeStartElement(kW, QStringLiteral("t"));
    // Without preserve, XML readers may drop a run's leading and trailing spaces, joining words
    // that were typed in separate runs.
    xml.writeAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve"));
    xml.writeCharacters(xmlText(run.text));
    xml.writeEndElement();
    xml.writeEndElement();
}

void writeParagraph(QXmlStreamWriter &xml, const DocxParagraph &paragraph)
{
    xml.writeStartElement(kW, QStringLiteral("p"));
    xml.writeStartElement(kW, QStringLiteral("pPr"));
    // Only Centred maps to center; any other alignment value is written as left.
    xml.writeEmptyElement(kW, QStringLiteral("jc"));
    xml.writeAttribute(kW, QStringLiteral("val"),
                       paragraph.alignment == DocxParagraph::Centred ? QStringLiteral("center")
                                                                     : QStringLiteral("left"));
    xml.writeEndElement();
    for (const DocxRun &run : paragraph.runs)
        writeRun(xml, run);
    xml.writeEndElement();
}

// A4 with 2 cm margins, in twentieths of a point.
void writeSection(QXmlStreamWriter &xml)
{
    xml.writeStartElement(kW, QStringLiteral("sectPr"));
    xml.writeEmptyElement(kW, QStringLiteral("pgSz"));
    xml.writeAttribute(kW, QStringLiteral("w"), QStringLiteral("11906"));
    xml.writeAttribute(kW, QStringLiteral("h"), QStringLiteral("16838"));
    xml.writeEmptyElement(kW, QStringLiteral("pgMar"));
    for (const char *side : {"top", "right", "bottom", "left"})
        xml.writeAttribute(kW, QString::fromLatin1(side), QStringLiteral("1134"));
    xml.writeEndElement();
}

struct ZipSourceDeleter
{
    void operator()(zip_source_t *source) const { zip_source_free(source); }
};

void addPart(zip_t *archive, const char *name, const QByteArray &bytes)
{
    // libzip keeps the buffer until the archive is closed; it is copied so it outlives this call.
    void *copy = malloc(static_cast<size_t>(bytes.size()));
    if (!copy)
        throw std::bad_alloc();
    memcpy(copy, bytes.constData(), static_cast<size_t>(bytes.size()));
    // The last argument hands ownership of copy to libzip, which frees it together with the
    // source. Only when creating the source fails does this code free it itself.
    zip_source_t *part = zip_source_buffer(archive, copy, static_cast<zip_uint64_t>(bytes.size()), 1);
    if (!part) {
        free(copy);
        raise(name, zip_get_error(archive));
    }
    if (zip_file_add(archive, name, part, ZIP_FL_ENC_UTF_8) < 0) {
        // When zip_file_add fails, the archive has not taken the source, so it is freed here along
        // with its buffer.
        zip_source_free(part);
        raise(name, zip_get_error(archive));
    }
}

QByteArray readAll(zip_source_t *source)
{
    zip_stat_t stat;
    // The size is read from stat before opening, and the buffer is allocated to that size so one
    // read fills it. A short read is treated as a failure.
    if (zip_source_stat(source, &stat) < 0 || zip_source_open(source) < 0)
        raise("lectura", zip_source_error(source));
    QByteArray bytes(static_cast<qsizetype>(stat.size), Qt::Uninitialized);
    const zip_int64_t read = zip_source_read(source, bytes.data(), stat.size);
    zip_source_close(source);
    if (read != static_cast<zip_int64_t>(stat.size))
        raise("lectura", zip_source_error(source));
    return bytes;
}

} // namespace

QByteArray DocxWriter::build(const QList<DocxParagraph> &paragraphs)
{
    zip_error_t error;
    zip_error_init(&error);
    std::unique_ptr<zip_source_t, ZipSourceDeleter> buffer(
        zip_source_buffer_create(nullptr, 0, 0, &error));
    if (!buffer)
        raise("paquete", &error);
    zip_t *archive = zip_open_from_source(buffer.get(), ZIP_TRUNCATE, &error);
    if (!archive)
        raise("paquete", &error);
    // zip_close and zip_discard free the source the archive was opened on. keep adds a reference
    // so the buffer and its written bytes remain for readAll; the unique_ptr drops the last
    // reference.
    zip_source_keep(buffer.get());  // the bytes are read after the archive is closed
    try {
        addPart(archive, "[Content_Types].xml", QByteArray(kContentTypes));
        addPart(archive, "_rels/.rels", QByteArray(kPackageRelations));
        addPart(archive, "word/document.xml", documentXml(paragraphs));
    } catch (...) {
        zip_discard(archive);
        throw;
    }
    if (zip_close(archive) < 0) {
        // The archive's error codes are copied out first because zip_discard frees the archive and
        // the error it holds.
        zip_error_t closeError;
        zip_error_init(&closeError);
        zip_error_set(&closeError, zip_error_code_zip(zip_get_error(archive)),
                      zip_error_code_system(zip_get_error(archive)));
        zip_discard(archive);
        raise("cierre", &closeError);
    }
    return readAll(buffer.get());
}

QByteArray DocxWriter::documentXml(const QList<DocxParagraph> &paragraphs)
{
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.writeStartDocument(QStringLiteral("1.0"), true);
    xml.writeNamespace(kW, QStringLiteral("w"));
    xml.writeStartElement(kW, QStringLiteral("document"));
    xml.writeStartElement(kW, QStringLiteral("body"));
    for (const DocxParagraph &paragraph : paragraphs)
        writeParagraph(xml, paragraph);
    writeSection(xml);
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();
    // QXmlStreamWriter records write errors instead of throwing, so they are checked once, after
    // the whole document is written.
    if (xml.hasError())
        throw std::runtime_error("No se pudo armar el documento: su texto no se pudo escribir");
    return bytes;
}
