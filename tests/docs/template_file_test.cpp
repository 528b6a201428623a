/*
 * Tests TPageBuffer::SourceFromFile. It reads a template file in one of several encodings into
 * text with CR LF line ends, and fetches a missing template once from the vendor web server named
 * in the installation settings, then keeps it. VendorWebServer runs Python's http.server on a free
 * loopback port and reads its log to list the paths requested. Before each test, TemplateFileTest
 * writes the server address into cotizaciones.ini under the test settings root. By default this is
 * port 9, and tests that need a server point the setting at the one they start.
 */
#include "odbc_test_environment.h"
#include "private_temp_dir.h"
#include "tpagebuffer.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The vendor's web server as a real HTTP server on 127.0.0.1 serving a folder laid out as
// html/COTIZACIONES/<file>; its log tells which paths were asked for.
class VendorWebServer
{
public:
    VendorWebServer()
    {
        // publish writes into html/COTIZACIONES, so that folder must exist beforehand.
        EXPECT_TRUE(QDir(root_.path()).mkpath(QStringLiteral("html/COTIZACIONES")));
        server_.setProgram(QStringLiteral("/usr/bin/python3"));
        // Port 0 lets the server pick a free port, and -u keeps its "port N" line from waiting in
        // a buffer.
        server_.setArguments({QStringLiteral("-u"), QStringLiteral("-m"), QStringLiteral("http.server"),
                              QStringLiteral("0"), QStringLiteral("--bind"), QStringLiteral("127.0.0.1"),
                              QStringLiteral("--directory"), root_.path()});
        server_.start();
        EXPECT_TRUE(server_.waitForStarted());
        const QRegularExpression serving(QStringLiteral("port (\\d+)"));
        QString output;
        // Output is read until "port N" shows up or ten seconds pass with none. If it never
        // appears, port_ stays 0 and the check below reports it.
        while (port_ == 0 && server_.waitForReadyRead(10000)) {
            output += QString::fromUtf8(server_.readAllStandardOutput());
            const QRegularExpressionMatch match = serving.match(output);
            if (match.hasMatch())
                port_ = match.captured(1).toInt();
        }
        EXPECT_NE(port_, 0) << "the HTTP server did not start";
    }

    ~VendorWebServer()
    {
        // The process is stopped here, before the members are destroyed, so it has ended before
        // root_ removes its folder.
        server_.terminate();
        server_.waitForFinished();
    }

    QString address() const { return QStringLiteral("http://127.0.0.1:%1").arg(port_); }

    void publish(const QString &fileName, const QByteArray &bytes)
    {
        PrivateTempDir::write(root_.filePath(QStringLiteral("html/COTIZACIONES/") + fileName), bytes);
    }

    // The paths of the requests served so far.
    QStringList requests()
    {
        // http.server logs requests on standard error. The short wait lets pending log lines
        // arrive, and log_ keeps growing, so the list covers every request since the server
        // started.
        server_.waitForReadyRead(200);
        log_ += QString::fromUtf8(server_.readAllStandardError());
        QStringList paths;
        // The captured path is kept exactly as logged, still percent-encoded.
        const QRegularExpression request(QStringLiteral("\"GET (\\S+) HTTP"));
        for (auto it = request.globalMatch(log_); it.hasNext();)
            paths << it.next().captured(1);
        return paths;
    }

private:
    QTemporaryDir root_;
    QProcess server_;
    int port_ = 0;
    QString log_;
};

// Templates in a folder of their own; the installation's vendor web server set to the given
// address (by default a port where nothing listens).
class TemplateFileTest : public testing::Test
{
protected:
    void SetUp() override { pointVendorServerAt(QStringLiteral("http://127.0.0.1:9")); }

    static void pointVendorServerAt(const QString &address)
    {
        // The server address is written to this ini file under the test environment's settings
        // root, where the fetch tests expect TPageBuffer to look for it.
        const QString system = OdbcTestEnvironment::instance().settingsRoot() + QStringLiteral("/system");
        ASSERT_TRUE(QDir().mkpath(system));
        QSettings settings(system + QStringLiteral("/cotizaciones.ini"), QSettings::IniFormat);
        settings.setValue(QStringLiteral("Instalacion/VendorWebServer"), address);
    }

    QString templatePath(const QString &fileName) const { return templates_.filePath(fileName); }

    static QString loaded(const QString &path, bool *ok)
    {
        // A new buffer for each call means a second load starts fresh and must read the kept file.
        TPageBuffer buffer;
        *ok = buffer.SourceFromFile(path);
        return buffer.Content();
    }

    QTemporaryDir templates_;
};

struct EncodingCase
{
    const char *description;
    QByteArray bytes;
    const char *content;
};

// The expected text always ends in CR LF, with a final break added when missing, except for the
// empty file. Each kind of line break becomes CR LF, byte-order marks are dropped, and a file that
// starts like UTF-8 but is not UTF-8 throughout is read as Windows-1252 from its first byte.
const EncodingCase kEncodingCases[] = {
    {"UTF-8", "Cotización Año\n", "Cotización Año\r\n"},
    {"UTF-8 with a byte-order mark", "\xEF\xBB\xBF" "Año\r\nñandú", "Año\r\nñandú\r\n"},
    {"Windows-1252", "Cotizaci\xF3n \x80 \x96 A\xF1o", "Cotización € – Año\r\n"},
    {"Windows-1252 that starts like UTF-8", "\xC3\xB1 \xE9t\xE9", "Ã± été\r\n"},
    {"UTF-16 with a byte-order mark", QByteArray("\xFF\xFE" "A\0\xF1\0o\0", 8), "Año\r\n"},
    {"line breaks of every kind", "a\r\nb\nc\rd\r\n", "a\r\nb\r\nc\r\nd\r\n"},
    {"an empty file", "", ""},
};

class TemplateEncodingTest : public TemplateFileTest, public testing::WithParamInterface<EncodingCase>
{
};

TEST_P(TemplateEncodingTest, ReadsTheText)
{
    const QString path = templatePath(QStringLiteral("plantilla.html"));
    PrivateTempDir::write(path, GetParam().bytes);
    bool ok = false;
    EXPECT_EQ(loaded(path, &ok), QString::fromUtf8(GetParam().content)) << GetParam().description;
    EXPECT_TRUE(ok);
}

INSTANTIATE_TEST_SUITE_P(TemplateFile, TemplateEncodingTest, testing::ValuesIn(kEncodingCases));

TEST_F(TemplateFileTest, AMissingTemplateIsFetchedOnceAndKept)
{
    VendorWebServer server;
    pointVendorServerAt(server.address());
    // The template is served in a single-byte code page, not UTF-8.
    const QByteArray body = "<p>Cotizaci\xF3n <#cod></p>\r\n";  // the vendor's code page
    server.publish(QStringLiteral("mail.html"), body);
    const QString path = templatePath(QStringLiteral("mail.html"));

    bool ok = false;
    EXPECT_EQ(loaded(path, &ok), QStringLiteral("<p>Cotización <#cod></p>\r\n"));
    EXPECT_TRUE(ok);
    // The kept file holds the bytes exactly as served, not re-encoded.
    EXPECT_EQ(PrivateTempDir::read(path), body);
    EXPECT_EQ(loaded(path, &ok), QStringLiteral("<p>Cotización <#cod></p>\r\n"));
    // The second load reads the kept file, so the server logs only one request.
    EXPECT_EQ(server.requests(), QStringList{"/html/COTIZACIONES/mail.html"});
}

TEST_F(TemplateFileTest, ANameIsSentAsOnePathSegment)
{
    VendorWebServer server;
    pointVendorServerAt(server.address());
    server.publish(QStringLiteral("Listado Cliente#1?.html"), "ok");
    bool ok = false;
    EXPECT_EQ(loaded(templatePath(QStringLiteral("Listado Cliente#1?.html")), &ok),
              QStringLiteral("ok\r\n"));
    EXPECT_TRUE(ok);
    // The space, "#" and "?" are percent-encoded so the whole name stays one path segment. Left
    // raw, "#" would end the path and "?" would start a query.
    EXPECT_EQ(server.requests(), QStringList{"/html/COTIZACIONES/Listado%20Cliente%231%3F.html"});
}

struct UnavailableCase
{
    const char *description;
    const char *published;  // nullptr: not on the server
};

// With nullptr nothing is published, so the server answers with its error page. Either way the
// load fails, although the request is still made.
const UnavailableCase kUnavailableCases[] = {
    {"an empty answer", ""},
    {"an answer other than 200 (the server's error page)", nullptr},
};

class UnavailableTemplateTest : public TemplateFileTest,
                                public testing::WithParamInterface<UnavailableCase>
{
};

TEST_P(UnavailableTemplateTest, LoadsNothingAndKeepsNoFile)
{
    VendorWebServer server;
    pointVendorServerAt(server.address());
    if (GetParam().published != nullptr)
        server.publish(QStringLiteral("noti.html"), GetParam().published);
    const QString path = templatePath(QStringLiteral("noti.html"));
    bool ok = true;
    EXPECT_EQ(loaded(path, &ok), QString()) << GetParam().description;
    EXPECT_FALSE(ok);
    // A failed fetch leaves no file behind.
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(server.requests(), QStringList{"/html/COTIZACIONES/noti.html"});
}

INSTANTIATE_TEST_SUITE_P(TemplateFile, UnavailableTemplateTest, testing::ValuesIn(kUnavailableCases));

// No server is started here, so the default address from SetUp is used.
TEST_F(TemplateFileTest, AnUnreachableServerLoadsNothing)
{
    bool ok = true;
    EXPECT_EQ(loaded(templatePath(QStringLiteral("mail.html")), &ok), QString());
    EXPECT_FALSE(ok);
}

TEST_F(TemplateFileTest, NamesThatLeaveTheTemplateFolderAreNotFetched)
{
    VendorWebServer server;
    pointVendorServerAt(server.address());
    // "sub/.." and "." resolve to the template folder itself, "nuevo/" names a folder, and the
    // last name climbs out through backslashes. None of them may reach the server or create
    // anything.
    for (const QString &path : {templatePath(QStringLiteral("sub/..")), templatePath(QStringLiteral(".")),
                                templatePath(QStringLiteral("nuevo/")),
                                templatePath(QStringLiteral("..\\..\\seguridad.html"))}) {
        bool ok = true;
        loaded(path, &ok);
        EXPECT_FALSE(ok) << path.toStdString();
    }
    EXPECT_EQ(server.requests(), QStringList());
    EXPECT_EQ(QDir(templates_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

TEST_F(TemplateFileTest, AFetchedTemplateThatCannotBeKeptRaises)
{
    VendorWebServer server;
    pointVendorServerAt(server.address());
    server.publish(QStringLiteral("mail.html"), "x");
    TPageBuffer buffer;
    // "falta" does not exist, so the fetched template cannot be written there. SourceFromFile then
    // throws rather than returning false.
    EXPECT_THROW(buffer.SourceFromFile(templatePath(QStringLiteral("falta/mail.html"))),
                 std::runtime_error);
}

} // namespace
