// A word-processor document typed in at its selection and written as a .docx package.
#include "documento_word.h"
#include "private_temp_dir.h"
#include "qt_printers.h"
#include "recording_desktop.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <zip.h>

#include <limits>

namespace {

// One part of a zip package, empty when it is missing.
QByteArray zipPart(const QString &path, const char *name)
{
    // A package that cannot be opened gives the same empty result as a missing part, so a test
    // that gets no file at all fails on its comparison instead of crashing.
    int error = 0;
    zip_t *archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error);
    if (!archive)
        return {};
    QByteArray bytes;
    zip_stat_t stat;
    // zip_stat with flags 0 looks the entry up by its exact name. Only when it is found is the
    // buffer sized from the recorded uncompressed size and filled in a single read.
    if (zip_stat(archive, name, 0, &stat) == 0) {
        zip_file_t *file = zip_fopen(archive, name, 0);
        bytes.resize(static_cast<qsizetype>(stat.size));
        zip_fread(file, bytes.data(), stat.size);
        zip_fclose(file);
    }
    zip_close(archive);
    return bytes;
}

// Each paragraph of document.xml as "alignment|run|run…", a run as "font [b] size [u]:text".
QStringList paragraphsOf(const QByteArray &documentXml)
{
    QStringList paragraphs;
    QString run;
    QXmlStreamReader xml(documentXml);
    // readNextStartElement returns false when it reaches the end of the current element. The atEnd
    // check then keeps the loop going, so every start element is visited whatever its nesting, and
    // the isStartElement check below skips the turns that stop on an end element.
    while (xml.readNextStartElement() || !xml.atEnd()) {
        if (!xml.isStartElement())
            continue;
        const QStringView name = xml.name();
        // w:val is read for every element, but only jc and sz use it.
        const QString value = xml.attributes().value(QStringLiteral("w:val")).toString();
        // name() is the local name without its prefix, so "p" matches w:p. jc and t append to the
        // latest paragraph, so they rely on coming after a w:p.
        if (name == u"p")
            paragraphs << QString();
        else if (name == u"jc")
            paragraphs.last() += value;
        else if (name == u"rFonts")
            run = xml.attributes().value(QStringLiteral("w:ascii")).toString();
        else if (name == u"sz")
            run += QLatin1Char(' ') + QString::number(value.toInt() / 2);
        else if (name == u"b" || name == u"u")
            run += QLatin1Char(' ') + name.toString();
        else if (name == u"t")
            paragraphs.last() += QLatin1Char('|') + run + QLatin1Char(':') + xml.readElementText();
    }
    return paragraphs;
}

// The font and alignment set before each TypeText give that text its look. Turning underline off
// after "Liquidación U$S: " leaves that text underlined, and "Traslado" and " de Gastos", typed
// with the same look, read back as one run. The leading spaces of the last paragraph must survive.
TEST(WordDocument, TypedTextTakesTheSelectionsLookAndOpensAsAnA4Package)
{
    PrivateTempDir temp;
    RecordingDesktop desktop;
    DocumentoWord doc;
    doc.Font = DocumentoWord::Fuente{QStringLiteral("Curier New"), 14, true, true};
    doc.Alignment = DocxParagraph::Centred;
    doc.TypeText(QStringLiteral("Cliente & <Hijos>"));
    doc.TypeParagraph();
    doc.Font.Size = 10;
    doc.Font.Bold = false;
    doc.Alignment = DocxParagraph::Left;
    doc.TypeText(QStringLiteral("Liquidación U$S: "));
    doc.Font.Underline = false;
    doc.TypeText(QStringLiteral("Traslado"));
    doc.TypeText(QStringLiteral(" de Gastos"));
    doc.TypeParagraph();
    doc.TypeText(QStringLiteral("     sangría"));

    // Mostrar returns the written package's path, and the desktop must have recorded exactly one
    // Open of that same path.
    const QString path = doc.Mostrar();
    EXPECT_TRUE(path.endsWith(QStringLiteral(".docx")));
    EXPECT_EQ(desktop.paths(RecordingDesktop::Action::Open), QStringList{path});
    EXPECT_EQ(paragraphsOf(zipPart(path, "word/document.xml")),
              (QStringList{"center|Curier New b 14 u:Cliente & <Hijos>",
                           "left|Curier New 10 u:Liquidación U$S: |Curier New 10:Traslado de Gastos",
                           "left|Curier New 10:     sangría"}));
    EXPECT_TRUE(zipPart(path, "[Content_Types].xml").contains("wordprocessingml.document.main"));
    EXPECT_TRUE(zipPart(path, "_rels/.rels").contains("word/document.xml"));
    EXPECT_TRUE(zipPart(path, "word/document.xml").contains("w:w=\"11906\""));
}

// size is put on the font, and written is the point size expected back from document.xml.
struct FontSizeCase
{
    int size;
    int written;
};

// gtest calls this to name each case in test output and failure messages.
void PrintTo(const FontSizeCase &c, std::ostream *os)
{
    *os << c.size << " pt";
}

class FontSizeTest : public testing::TestWithParam<FontSizeCase>
{
};

// A single "x" in Arial shows the size that was actually stored after any limiting.
TEST_P(FontSizeTest, IsKeptWithinTheSizesWordProcessorsTake)
{
    PrivateTempDir temp;
    RecordingDesktop desktop;
    DocumentoWord doc;
    doc.Font = DocumentoWord::Fuente{QStringLiteral("Arial"), GetParam().size, false, false};
    doc.TypeText(QStringLiteral("x"));
    EXPECT_EQ(paragraphsOf(zipPart(doc.Mostrar(), "word/document.xml")),
              QStringList{QStringLiteral("left|Arial %1:x").arg(GetParam().written)});
}

// Sizes are limited to 1..1638. For example, 1639 becomes 1638, while 0 and -3 become 1. The int
// extremes land on the same bounds, so no arithmetic on the size may overflow.
INSTANTIATE_TEST_SUITE_P(WordDocument, FontSizeTest,
                         testing::Values(FontSizeCase{10, 10}, FontSizeCase{1638, 1638},
                                         FontSizeCase{1639, 1638}, FontSizeCase{0, 1},
                                         FontSizeCase{-3, 1},
                                         FontSizeCase{std::numeric_limits<int>::max(), 1638},
                                         FontSizeCase{std::numeric_limits<int>::min(), 1}));

// The paragraphs' texts as a word processor reads them (python-docx), or the reader's complaint.
QStringList paragraphsReadByAWordProcessor(const QString &path)
{
    // The inline Python script loads the package with python-docx and prints its paragraph texts
    // as a JSON list. The path is passed as sys.argv[1] so it is never pasted into the script.
    QProcess reader;
    reader.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import docx, json, sys\n"
                                 "print(json.dumps([p.text for p in docx.Document(sys.argv[1]).paragraphs]))"),
                  path});
    // A timeout of 30 s or a nonzero exit returns stderr as the only entry, so a failed assertion
    // shows the reader's complaint. If python3 cannot start, that entry is empty.
    if (!reader.waitForFinished(30000) || reader.exitCode() != 0)
        return {QString::fromUtf8(reader.readAllStandardError())};
    QStringList texts;
    for (const QJsonValue text : QJsonDocument::fromJson(reader.readAllStandardOutput()).array())
        texts << text.toString();
    return texts;
}

// A lone high surrogate, a valid pair, and the same pair reversed are typed. Each unpaired half
// becomes one U+FFFD, so the reversed pair gives two. The control characters 0x01, 0x0B and 0x1F
// and the noncharacter 0xFFFE give four more, while the tab is kept. A font name holding 0x01 must
// not stop the package from opening.
TEST(WordDocument, CharactersXmlCannotHoldAreReplacedAndTheDocumentStillOpens)
{
    PrivateTempDir temp;
    RecordingDesktop desktop;
    DocumentoWord doc;
    doc.Font.Name = QStringLiteral("Arial") + QChar(0x01);
    const QString pair = QString::fromUcs4(U"\U0001F600");
    doc.TypeText(QStringLiteral("solo ") + QChar(0xD800) + QStringLiteral(" par ") + pair
                 + QStringLiteral(" al revés ") + pair.at(1) + pair.at(0));
    doc.TypeParagraph();
    doc.TypeText(QStringLiteral("control") + QChar(0x01) + QChar(0x0B) + QChar(0x1F) + QChar(0xFFFE)
                 + QStringLiteral("\tfin"));

    const QString replaced(QChar::ReplacementCharacter);
    EXPECT_EQ(paragraphsReadByAWordProcessor(doc.Mostrar()),
              (QStringList{QStringLiteral("solo ") + replaced + QStringLiteral(" par ") + pair
                               + QStringLiteral(" al revés ") + replaced + replaced,
                           QStringLiteral("control") + replaced.repeated(4) + QStringLiteral("\tfin")}));
}

} // namespace
