/*
 * Checks how TDBRequest encodes SQL for the Query element and writes HTML character references. It
 * also checks the layout of its request document for each action, the escaping of markup in
 * credentials, and that Execute posts the document unchanged to Host.
 */
#include "http_peer.h"
#include "net_test.h"
#include "tdbrequest.h"

namespace {

struct EncodingCase
{
    const char *statement;  // UTF-8
    const char *expected;
};

// Per the expected values, spaces become + and a dollar sign becomes the reference &#036;, which
// is then percent-encoded. A literal + becomes %2B so it is not read as a space. Apostrophes and
// !()*-._@ pass unchanged, and characters the code page lacks become ? and then %3F.
const EncodingCase kEncodingCases[] = {
    {"a b", "a+b"},
    {"'O''Neil'", "'O''Neil'"},
    {"\"x\"", "%22x%22"},
    {"$", "%26%23036%3B"},
    {"c = 'x y' and d = \"z\" and e = '$5'",
     "c+%3D+'x+y'+and+d+%3D+%22z%22+and+e+%3D+'%26%23036%3B5'"},
    {"Cotizaci\xc3\xb3n", "Cotizaci%26%23243%3Bn"},
    {"\xc2\xa0\xc2\xa1\xc3\xbf", "%26%23160%3B%26%23161%3B%26%23255%3B"},
    {"\xc2\xad", "%C2%AD"},              // the soft hyphen stays a character
    {"\xe2\x82\xac", "%E2%82%AC"},       // in the code page, so sent as itself
    {"\xe4\xb8\xad", "%3F"},             // not in the code page
    {"\xf0\x9f\x98\x80", "%3F"},
    {"!$'()*-._@", "!%26%23036%3B'()*-._@"},
    {"&<>~+%/", "%26%3C%3E%7E%2B%25%2F"},
    {"a\r\nb", "a%0D%0Ab"},
    {"Az09", "Az09"},
};

TEST(TDBRequestEncoding, StatementIsEncodedInThreeSteps)
{
    for (const EncodingCase &c : kEncodingCases) {
        SCOPED_TRACE(c.statement);
        EXPECT_EQ(TDBRequest::EncodedStatement(QString::fromUtf8(c.statement)),
                  QString::fromLatin1(c.expected));
    }
}

TEST(TDBRequestEncoding, HtmlReferencesLeaveMarkupAlone)
{
    // Non-ASCII characters and $ become numeric references, padded to three digits as in &#036;,
    // while &, <, > and double quotes pass unchanged.
    EXPECT_EQ(TDBRequest::codifico_html(QStringLiteral("¡Año $1 & <b>\"q\"</b>!")),
              QStringLiteral("&#161;A&#241;o &#036;1 & <b>\"q\"</b>!"));
}

class TDBRequestDocument : public NetTest
{
protected:
    TDBRequestDocument()
    {
        request.Alias = QStringLiteral("COTI");
        request.UserName = QStringLiteral("sysdba");
        // The expected document has a single byte where ñ stands in this password, so credentials
        // are written in a single-byte encoding.
        request.Password = QStringLiteral("contraseña");
        request.Query = QStringList{QStringLiteral("select * from COTI0001"),
                                    QStringLiteral("where nombre = 'a b'")};
    }

    TDBRequest request;
};

TEST_F(TDBRequestDocument, ConnectCarriesAnEmptyQuery)
{
    // The preset contents show that CreateRequest replaces the document rather than appending to
    // it.
    QByteArray document("previous contents");
    request.CreateRequest(DbConnect, document);
    // The literal is split after the escape so the following a is not read as another hex digit.
    EXPECT_EQ(document, QByteArrayLiteral("<xml>\r\n<Alias>COTI</Alias>\r\n<Username>sysdba</Username>\r\n"
                                          "<Password>contrase\xf1" "a</Password>\r\n"
                                          "<Action>CONNECT</Action>\r\n<Query></Query>\r\n</xml>\r\n"));
}

TEST_F(TDBRequestDocument, StatementLinesEndWithLineBreaks)
{
    QByteArray document;
    request.CreateRequest(DbActive, document);
    // Every statement line, the last one included, is followed by an encoded CRLF.
    EXPECT_TRUE(document.contains("<Action>ACTIVE</Action>\r\n<Query>select+*+from+COTI0001%0D%0A"
                                  "where+nombre+%3D+'a+b'%0D%0A</Query>\r\n</xml>\r\n"))
        << document.toStdString();
    request.CreateRequest(DbExecSql, document);
    EXPECT_TRUE(document.contains("<Action>EXECSQL</Action>"));
}

TEST_F(TDBRequestDocument, MarkupInCredentialsCannotChangeTheRequest)
{
    request.Password = QStringLiteral("x</Password><Action>EXECSQL</Action><a>&");
    QByteArray document;
    request.CreateRequest(DbConnect, document);
    EXPECT_TRUE(document.contains(
        "<Password>x&lt;/Password&gt;&lt;Action&gt;EXECSQL&lt;/Action&gt;&lt;a&gt;&amp;</Password>"));
    // Escaping with &lt;, &gt; and &amp; keeps the document to a single Action element.
    EXPECT_EQ(document.count("<Action>"), 1);
}

TEST_F(TDBRequestDocument, ExecutePostsTheDocumentToTheHost)
{
    HttpPeer peer;
    peer.enqueue(QByteArrayLiteral("<r><Error>0</Error></r>"));
    request.Host = peer.url(QStringLiteral("/ws/wsdata.exe"));
    QByteArray document;
    request.CreateRequest(DbConnect, document);
    // Execute returns the raw response body and leaves failure() empty on success.
    EXPECT_EQ(request.Execute(document), QByteArrayLiteral("<r><Error>0</Error></r>"));
    EXPECT_TRUE(request.failure().isEmpty());
    const QList<HttpPeer::Request> requests = peer.takeRequests();
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].path, QStringLiteral("/ws/wsdata.exe"));
    EXPECT_EQ(requests[0].body, document);
}

}  // namespace
