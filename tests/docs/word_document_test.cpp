// A word-processor document typed in at its selection and written as a .docx package.
#include "documento_word.h"
#include "private_temp_dir.h"
#include "recording_desktop.h"

#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <zip.h>

namespace {

// One part of a zip package, empty when it is missing.
QByteArray zipPart(const QString &path, const char *name)
{
    int error = 0;
    zip_t *archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error);
    if (!archive)
        return {};
    QByteArray bytes;
    zip_stat_t stat;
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
    while (xml.readNextStartElement() || !xml.atEnd()) {
        if (!xml.isStartElement())
            continue;
        const QStringView name = xml.name();
        const QString value = xml.attributes().value(QStringLiteral("w:val")).toString();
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

} // namespace
