// Arbitrary typing into a word-processor document, then its .docx package checked: a zip whose
// parts are well-formed XML, and whose paragraphs hold the typed texts, every character either
// kept or replaced by U+FFFD. Start from the inputs in seeds/:
//   fuzz_word_document -max_total_time=600 corpus/ fuzz/word_document/seeds/
//
// Input (read by FuzzedDataProvider): a list of actions, each a byte choosing it and its
// argument: type a UTF-16 text, end the paragraph, set the font's name, size, bold, underline
// or the alignment.

#include "documento_word.h"
#include "docx_writer.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

#include <zip.h>

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

void require(bool condition)
{
    if (!condition)
        __builtin_trap();
}

QString utf16Text(FuzzedDataProvider &input)
{
    const std::string bytes = input.ConsumeRandomLengthString(64);
    return QString::fromUtf16(reinterpret_cast<const char16_t *>(bytes.data()),
                              static_cast<qsizetype>(bytes.size() / 2));
}

// Types into the document as the input says; returns the texts of its paragraphs.
QStringList type(FuzzedDataProvider &input, DocumentoWord &doc)
{
    QStringList typed{QString()};
    while (input.remaining_bytes() > 0) {
        switch (input.ConsumeIntegralInRange<int>(0, 6)) {
        case 0: {
            const QString text = utf16Text(input);
            doc.TypeText(text);
            typed.last() += text;
            break;
        }
        case 1:
            doc.TypeParagraph();
            typed << QString();
            break;
        case 2:
            doc.Font.Name = utf16Text(input);
            break;
        case 3:
            doc.Font.Size = input.ConsumeIntegral<int>();
            break;
        case 4:
            doc.Font.Bold = input.ConsumeBool();
            break;
        case 5:
            doc.Font.Underline = input.ConsumeBool();
            break;
        default:
            doc.Alignment = input.ConsumeBool() ? DocxParagraph::Centred : DocxParagraph::Left;
        }
    }
    return typed;
}

QByteArray zipPart(zip_t *archive, const char *name)
{
    zip_stat_t stat;
    require(zip_stat(archive, name, 0, &stat) == 0);
    zip_file_t *file = zip_fopen(archive, name, 0);
    require(file != nullptr);
    QByteArray bytes(static_cast<qsizetype>(stat.size), Qt::Uninitialized);
    require(zip_fread(file, bytes.data(), stat.size) == static_cast<zip_int64_t>(stat.size));
    zip_fclose(file);
    return bytes;
}

// The texts of the document's paragraphs; traps unless the whole part is well-formed.
QStringList paragraphsOf(const QByteArray &documentXml)
{
    QStringList paragraphs;
    QXmlStreamReader xml(documentXml);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"p")
            paragraphs << QString();
        else if (xml.name() == u"t")
            paragraphs.last() += xml.readElementText();
    }
    require(!xml.hasError());
    return paragraphs;
}

void requireWellFormed(const QByteArray &part)
{
    QXmlStreamReader xml(part);
    while (!xml.atEnd())
        xml.readNext();
    require(!xml.hasError());
}

// The text as an XML reader gives it back: every line break ends with a line feed alone.
QString withXmlLineEnds(const QString &text)
{
    return QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
}

// Every typed character is in the document where it was typed, or U+FFFD stands for it.
bool sameOrReplaced(const QString &typedText, const QString &written)
{
    const QString typed = withXmlLineEnds(typedText);
    if (typed.size() != written.size())
        return false;
    for (qsizetype i = 0; i < typed.size(); ++i) {
        if (written.at(i) != typed.at(i) && written.at(i) != QChar::ReplacementCharacter)
            return false;
    }
    return true;
}

void checkPackage(const QByteArray &package, const QStringList &typed)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t *source = zip_source_buffer_create(package.constData(),
                                                    static_cast<zip_uint64_t>(package.size()), 0, &error);
    require(source != nullptr);
    zip_t *archive = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
    require(archive != nullptr);
    requireWellFormed(zipPart(archive, "[Content_Types].xml"));
    requireWellFormed(zipPart(archive, "_rels/.rels"));
    const QStringList written = paragraphsOf(zipPart(archive, "word/document.xml"));
    zip_discard(archive);
    require(written.size() == typed.size());
    for (qsizetype i = 0; i < typed.size(); ++i)
        require(sameOrReplaced(typed.at(i), written.at(i)));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    DocumentoWord doc;
    const QStringList typed = type(input, doc);
    checkPackage(DocxWriter::build(doc.paragraphs()), typed);
    return 0;
}
