/*
 * Checks how TPageBuffer saves, views and prints a page, and how HtmlCharset declares UTF-8 in
 * HTML. Saving makes a new empty unique file in the document folder and writes the document beside
 * it under the same name plus the extension. Viewing and printing save first and then hand the
 * path to the desktop, which RecordingDesktop records and can be made to fail with a given code.
 * Failures reach the user as Spanish error messages that RecordingMessageSink collects, each
 * naming where the document was left.
 */
#include "html_charset.h"
#include "private_temp_dir.h"
#include "recording_desktop.h"
#include "recording_message_sink.h"
#include "tpagebuffer.h"

#include <QFileInfo>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using Action = RecordingDesktop::Action;

// Builds a page whose body is a single <#texto> marker filled with the given text; returned by
// value so each test has its own buffer.
TPageBuffer pageWithText(const QString &text)
{
    TPageBuffer page;
    page.SourceFromString(QStringLiteral("<html><head><title>x</title></head><body><#texto></body></html>"));
    page.SetVarVal(QStringLiteral("texto"), text);
    return page;
}

// What a saved .HTML page holding Cotización contains: a UTF-8 meta tag inserted right after
// <head>, and the single line ended by CR LF.
const QByteArray kPageBytes = "<html><head><meta charset=\"utf-8\"><title>x</title></head>"
                              "<body>Cotización</body></html>\r\n";

TEST(DocumentOutput, SavedContentGoesBesideANewEmptyUniqueFile)
{
    PrivateTempDir temp;
    const QString path = pageWithText(QStringLiteral("Cotización")).SaveContent(QStringLiteral(".HTML"));
    const QFileInfo document(path);
    EXPECT_EQ(document.absolutePath(), temp.documentFolder());
    EXPECT_TRUE(document.fileName().startsWith(QStringLiteral("GES")));
    EXPECT_TRUE(document.fileName().endsWith(QStringLiteral(".HTML")));
    // chopped(5) drops the five characters of .HTML, leaving the unique file's path.
    const QString unique = path.chopped(5);
    // Exactly two files, the empty unique one and the document, listed in that order.
    EXPECT_EQ(temp.fileNames(), (QStringList{QFileInfo(unique).fileName(), document.fileName()}));
    EXPECT_EQ(PrivateTempDir::read(unique), QByteArray());
    EXPECT_EQ(PrivateTempDir::read(path), kPageBytes);
}

TEST(DocumentOutput, EverySaveMakesNewFiles)
{
    PrivateTempDir temp;
    const TPageBuffer page = pageWithText(QStringLiteral("x"));
    // Two saves of the same page give different paths, and each leaves its own pair of files, four
    // in all.
    EXPECT_NE(page.SaveContent(QStringLiteral(".HTML")), page.SaveContent(QStringLiteral(".HTML")));
    EXPECT_EQ(temp.fileNames().size(), 4);
}

TEST(DocumentOutput, WithoutAnExtensionTheUniqueFileHoldsTheDocument)
{
    PrivateTempDir temp;
    // With no extension the unique file is itself the document, so there is one file and it is not
    // empty.
    const QString path = pageWithText(QStringLiteral("x")).SaveContent(QString());
    EXPECT_EQ(temp.fileNames(), QStringList{QFileInfo(path).fileName()});
    EXPECT_FALSE(PrivateTempDir::read(path).isEmpty());
}

TEST(DocumentOutput, AFileThatCannotBeWrittenRaises)
{
    PrivateTempDir temp;
    // Folder a does not exist, so the file cannot be opened and runtime_error is expected.
    EXPECT_THROW(pageWithText(QStringLiteral("x")).SaveContentInFile(temp.path() + QStringLiteral("/a/b.html")),
                 std::runtime_error);
}

TEST(DocumentOutput, ContentSavedInAFileIsUtf8AndOnlyHtmlDeclaresIt)
{
    PrivateTempDir temp;
    const TPageBuffer page = pageWithText(QStringLiteral("Cotización"));
    // The same page saved as .htm gets the UTF-8 meta tag while .txt keeps its markup unchanged;
    // both are UTF-8 bytes with CR LF endings.
    page.SaveContentInFile(temp.path() + QStringLiteral("/pagina.htm"));
    page.SaveContentInFile(temp.path() + QStringLiteral("/pagina.txt"));
    EXPECT_EQ(PrivateTempDir::read(temp.path() + QStringLiteral("/pagina.htm")), kPageBytes);
    EXPECT_EQ(PrivateTempDir::read(temp.path() + QStringLiteral("/pagina.txt")),
              "<html><head><title>x</title></head><body>Cotización</body></html>\r\n");
}

TEST(DocumentOutput, ViewingOpensTheSavedDocumentOrSaysWhereItIs)
{
    PrivateTempDir temp;
    RecordingDesktop desktop;
    RecordingMessageSink messages;
    pageWithText(QStringLiteral("Cotización")).ViewContent(QStringLiteral(".HTML"));
    // One open request and nothing else: viewing neither prints nor asks anything more.
    ASSERT_EQ(desktop.paths(Action::Open).size(), 1);
    EXPECT_EQ(desktop.requests().size(), 1);
    // The opened path holds the saved bytes, and a successful open shows no message.
    EXPECT_EQ(PrivateTempDir::read(desktop.paths(Action::Open).first()), kPageBytes);
    EXPECT_TRUE(messages.messages().isEmpty());

    desktop.failWith(Action::Open, 2);  // no program for the kind of file
    pageWithText(QStringLiteral("Cotización")).ViewContent(QStringLiteral(".HTML"));
    // The failing open was still attempted; the error ends with the path so the user can find the
    // saved document.
    ASSERT_EQ(desktop.paths(Action::Open).size(), 2);
    EXPECT_EQ(messages.texts(RecordingMessageSink::Kind::Error),
              QStringList{QStringLiteral("No se pudo abrir el documento: el escritorio no tiene un "
                                         "programa para mostrarlo. El documento quedó en ") +
                          desktop.paths(Action::Open).last()});
}

struct PrintCase
{
    int error;  // 0: the print succeeds
    // The text expected before the path in the error message; empty when no message is expected.
    QString error_before_path;
};

class PrintTest : public testing::TestWithParam<PrintCase>
{
};

TEST_P(PrintTest, PrintsTheSavedDocumentAndReportsAFailure)
{
    PrivateTempDir temp;
    RecordingDesktop desktop;
    RecordingMessageSink messages;
    // A nonzero code makes the recorded print fail with that code.
    if (GetParam().error != 0)
        desktop.failWith(Action::Print, GetParam().error);
    pageWithText(QStringLiteral("Cotización")).PrintContent(QStringLiteral(".HTML"));
    ASSERT_EQ(desktop.paths(Action::Print).size(), 1);
    EXPECT_EQ(desktop.requests().size(), 1);
    EXPECT_EQ(PrivateTempDir::read(desktop.paths(Action::Print).first()), kPageBytes);
    // On failure exactly one error is expected, the prefix followed by the printed document's
    // path; on success none, and the size check rules out messages of any other kind.
    const QStringList expected =
        GetParam().error_before_path.isEmpty()
            ? QStringList{}
            : QStringList{GetParam().error_before_path + desktop.paths(Action::Print).first()};
    EXPECT_EQ(messages.texts(RecordingMessageSink::Kind::Error), expected);
    EXPECT_EQ(messages.messages().size(), expected.size());
}

INSTANTIATE_TEST_SUITE_P(
    DocumentOutput, PrintTest,
    testing::Values(PrintCase{0, {}},
                    PrintCase{31, QStringLiteral("Se produjo el error 31 al imprimir el documento ")}));

struct CharsetCase
{
    const char *description;
    const char *html;
    const char *declared;
};

// HTML in and HTML out: the tag goes right after an opening head tag, a charset already declared
// in a meta tag is rewritten in place keeping its quotes, and without a head it goes first;
// <header> and charset= in plain text do not count.
const CharsetCase kCharsetCases[] = {
    {"after the head tag", "<HTML><HEAD lang=\"es\"><TITLE>",
     "<HTML><HEAD lang=\"es\"><meta charset=\"utf-8\"><TITLE>"},
    {"a declared code page is replaced",
     "<head><META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=windows-1252\">",
     "<head><META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=utf-8\">"},
    {"a quoted charset", "<head><meta charset='iso-8859-1'/>", "<head><meta charset='utf-8'/>"},
    {"a charset outside a meta tag is text", "<p>charset=latin1</p>",
     "<meta charset=\"utf-8\"><p>charset=latin1</p>"},
    {"a header is not the head", "<header>x", "<meta charset=\"utf-8\"><header>x"},
    {"without a head it goes first", "hola", "<meta charset=\"utf-8\">hola"},
};

class CharsetTest : public testing::TestWithParam<CharsetCase>
{
};

TEST_P(CharsetTest, DeclaresUtf8)
{
    EXPECT_EQ(HtmlCharset::declareUtf8(QString::fromUtf8(GetParam().html)),
              QString::fromUtf8(GetParam().declared))
        << GetParam().description;
}

INSTANTIATE_TEST_SUITE_P(DocumentOutput, CharsetTest, testing::ValuesIn(kCharsetCases));

TEST(DocumentOutput, ADeclarationFarDownIsNotTheDocumentsOwn)
{
    // After <head> come 1100 spaces and then a meta charset, too far in to count as the document's
    // own; it stays as written and a UTF-8 tag is inserted at offset 6, right after <head>.
    const QString late = QStringLiteral("<head>") + QString(1100, QLatin1Char(' '))
                         + QStringLiteral("<meta charset=\"windows-1252\">");
    EXPECT_EQ(HtmlCharset::declareUtf8(late),
              QString(late).insert(6, QStringLiteral("<meta charset=\"utf-8\">")));
}

} // namespace
