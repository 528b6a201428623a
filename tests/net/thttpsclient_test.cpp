/*
 * Exercises THttpsClient against the local HttpPeer and against unreachable addresses. The tests
 * cover which calls return empty text with a status and an error message and which throw
 * EHttpError, and how bodies are decoded. They also cover which headers, cookies and multipart
 * parts go out, and how configured credentials become Basic authentication. Each test gets a fresh
 * fixture with its own peer, whose recorded requests are read back with takeRequests.
 */
#include "ehttperror.h"
#include "http_peer.h"
#include "net_test.h"
#include "thttpsclient.h"

#include <QRegularExpression>

namespace {

class HttpsClientTest : public NetTest
{
protected:
    HttpPeer peer;
};

TEST_F(HttpsClientTest, GetOfAnUnreachableAddressIsEmptyWith404)
{
    THttpsClient client;
    // The string-returning Get reports failure without throwing: an empty body, httpRes 404 even
    // though no server answered, and a message in lastError.
    const QString body =
        client.Get(QStringLiteral("http://127.0.0.1:%1/html/x.html").arg(unusedPort()));
    EXPECT_TRUE(body.isEmpty());
    EXPECT_EQ(client.httpRes, 404);
    EXPECT_FALSE(client.lastError().isEmpty());
}

// What went wrong in Spanish first, then the address and libcurl's own words.
TEST_F(HttpsClientTest, AFailedRequestIsToldInSpanishWithTheTechnicalDetailAfter)
{
    const int port = unusedPort();
    // One case is a refused connection and one a name under .invalid, a domain reserved never to
    // resolve; the second expected start stops before libcurl's own words.
    const struct
    {
        QString url;
        QString start;
    } cases[] = {
        {QStringLiteral("http://127.0.0.1:%1/x").arg(port),
         QStringLiteral("No se pudo conectar con el servidor 127.0.0.1:%1 (conexión rechazada). "
                        "Detalle: http://127.0.0.1:%1/x: Failed to connect")
             .arg(port)},
        {QStringLiteral("https://servidor.invalid/x"),
         QStringLiteral("No se encontró el servidor servidor.invalid:443: el nombre no existe o no "
                        "hay conexión a la red. Detalle: https://servidor.invalid/x: ")}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.url.toStdString());
        THttpsClient client;
        client.Get(c.url);
        EXPECT_TRUE(client.lastError().startsWith(c.start)) << client.lastError().toStdString();
        QByteArray body;
        try {
            // The byte-array overload throws instead, and its message must start the same way
            // lastError did.
            client.Get(c.url, body);
            ADD_FAILURE() << "the request succeeded";
        } catch (const EHttpError &error) {
            EXPECT_TRUE(error.message().startsWith(c.start)) << error.message().toStdString();
        }
    }
}

TEST_F(HttpsClientTest, UnguardedGetOfAnUnreachableAddressRaises)
{
    THttpsClient client;
    QByteArray body("stale");
    const QString url = QStringLiteral("http://127.0.0.1:%1/x").arg(unusedPort());
    EXPECT_THROW(client.Get(url, body), EHttpError);
    EXPECT_THROW(client.GetStream(url), EHttpError);
}

TEST_F(HttpsClientTest, GetGivesTheBodyAndTheStatusOfTheServer)
{
    peer.enqueue({200, QByteArrayLiteral("<html>Cotizaci\xc3\xb3n</html>"), {}});
    // Answers are used in queue order, so the second request gets the 500, whose body Get still
    // returns.
    peer.enqueue({500, QByteArrayLiteral("fallo"), {}});
    THttpsClient client;
    QByteArray copy;
    // The byte-array overload also hands back the raw bytes, while the return value is the decoded
    // text.
    EXPECT_EQ(client.Get(peer.url(QStringLiteral("/html/a.html")), copy),
              QStringLiteral("<html>Cotización</html>"));
    EXPECT_EQ(copy, QByteArrayLiteral("<html>Cotizaci\xc3\xb3n</html>"));
    EXPECT_EQ(client.httpRes, 200);
    EXPECT_EQ(client.Get(peer.url(QStringLiteral("/missing"))), QStringLiteral("fallo"));
    EXPECT_EQ(client.httpRes, 500);
    const QList<HttpPeer::Request> requests = peer.takeRequests();
    ASSERT_EQ(requests.size(), 2);
    EXPECT_EQ(requests[0].method, QStringLiteral("GET"));
    EXPECT_EQ(requests[0].path, QStringLiteral("/html/a.html"));
}

TEST_F(HttpsClientTest, BodyInTheWindowsCodePageIsReadAsSuch)
{
    peer.enqueue(QByteArrayLiteral("A\xf1o \x80"));
    THttpsClient client;
    // The expected text takes each of these bytes as one Windows code page character, while the
    // UTF-8 body in the previous test was read as UTF-8.
    EXPECT_EQ(client.Get(peer.url(QStringLiteral("/a"))), QStringLiteral("Año €"));
}

TEST_F(HttpsClientTest, FailedPostLeavesTheStatusOfThePreviousRequest)
{
    peer.enqueue({201, QByteArrayLiteral("creado"), {}});
    THttpsClient client;
    EXPECT_EQ(client.Post(peer.url(QStringLiteral("/ws")), QByteArrayLiteral("<xml/>")),
              QStringLiteral("creado"));
    EXPECT_EQ(client.httpRes, 201);
    const QString body = client.Post(QStringLiteral("http://127.0.0.1:%1/ws").arg(unusedPort()),
                                     QByteArrayLiteral("<xml/>"));
    EXPECT_TRUE(body.isEmpty());
    // Unlike a failed Get, which sets 404, a failed Post leaves httpRes at the previous request's
    // 201.
    EXPECT_EQ(client.httpRes, 201);
    EXPECT_FALSE(client.lastError().isEmpty());
}

TEST_F(HttpsClientTest, PostSendsTheXmlHeadersAndTheExactBytes)
{
    THttpsClient client;
    client.SoapAction = QStringLiteral("urn:cotizar");
    client.Headers() << QStringLiteral("X-Programa: COTIZACIONES");
    client.Post(peer.url(QStringLiteral("/ws/wsdata.exe")),
                QStringList{QStringLiteral("Año"), QStringLiteral("€ 5")});
    client.SoapAction.clear();
    client.Get(peer.url(QStringLiteral("/next")));
    const QList<HttpPeer::Request> requests = peer.takeRequests();
    ASSERT_EQ(requests.size(), 2);
    const HttpPeer::Request &post = requests[0];
    EXPECT_EQ(post.method, QStringLiteral("POST"));
    // Each list entry is followed by CRLF and sent one byte per character.
    EXPECT_EQ(post.body, QByteArrayLiteral("A\xf1o\r\n\x80 5\r\n"));
    EXPECT_EQ(post.header(QStringLiteral("Content-Type")), QStringLiteral("text/xml;charset=ISO-8859-1"));
    EXPECT_EQ(post.header(QStringLiteral("Connection")), QStringLiteral("Keep-Alive"));
    EXPECT_EQ(post.header(QStringLiteral("SOAPAction")), QStringLiteral("urn:cotizar"));
    EXPECT_EQ(post.header(QStringLiteral("X-Programa")), QStringLiteral("COTIZACIONES"));
    // Clearing SoapAction drops the header from the following request.
    EXPECT_FALSE(requests[1].hasHeader(QStringLiteral("SOAPAction")));
}

TEST_F(HttpsClientTest, CookiesAreKeptBetweenTheRequestsOfOneClientOnly)
{
    // The same client sends the cookie back without its Path attribute, while a new client starts
    // with none.
    peer.enqueue({200, {}, {{QStringLiteral("Set-Cookie"), QStringLiteral("sesion=abc123; Path=/")}}});
    THttpsClient client;
    client.Get(peer.url(QStringLiteral("/login")));
    client.Post(peer.url(QStringLiteral("/ws")), QByteArrayLiteral("x"));
    THttpsClient other;
    other.Get(peer.url(QStringLiteral("/other")));
    const QList<HttpPeer::Request> requests = peer.takeRequests();
    ASSERT_EQ(requests.size(), 3);
    EXPECT_FALSE(requests[0].hasHeader(QStringLiteral("Cookie")));
    EXPECT_EQ(requests[1].header(QStringLiteral("Cookie")), QStringLiteral("sesion=abc123"));
    EXPECT_FALSE(requests[2].hasHeader(QStringLiteral("Cookie")));
}

TEST_F(HttpsClientTest, PostFileSendsTheUploadFieldAndTheFilePart)
{
    THttpsClient client;
    // The explicit length of 18 keeps the embedded zero byte, where the pointer-only constructor
    // would stop at it.
    const QByteArray contents("linea 1\r\nlinea 2\x00\xff", 18);
    client.PostFile(peer.url(QStringLiteral("/upload")), contents, QStringLiteral("coti.html"));
    EXPECT_EQ(client.httpRes, 200);
    const QList<HttpPeer::Request> requests = peer.takeRequests();
    ASSERT_EQ(requests.size(), 1);
    const QRegularExpression boundaryPattern(QStringLiteral("multipart/form-data; boundary=(.+)$"));
    const auto match = boundaryPattern.match(requests[0].header(QStringLiteral("Content-Type")));
    ASSERT_TRUE(match.hasMatch());
    // Parts in the body are separated by the boundary with two leading dashes, which the capture
    // from Content-Type lacks.
    const QByteArray boundary = "--" + match.captured(1).toLatin1();
    const QByteArray &body = requests[0].body;
    const qsizetype upload = body.indexOf("Content-Disposition: form-data; name=\"upload\"\r\n\r\nUpload\r\n" + boundary);
    const qsizetype file = body.indexOf(
        "Content-Disposition: form-data; name=\"userfile\"; filename=\"coti.html\"\r\n");
    EXPECT_GE(upload, 0) << body.toStdString();
    EXPECT_GT(file, upload);
    // The upload field must precede the file part, and the file bytes must be followed by CRLF and
    // the closing boundary ending in --.
    EXPECT_GT(body.indexOf("\r\n\r\n" + contents + "\r\n" + boundary + "--", file), file);
}

TEST_F(HttpsClientTest, FailedPostFileIs404)
{
    THttpsClient client;
    client.PostFile(QStringLiteral("http://127.0.0.1:%1/upload").arg(unusedPort()),
                    QByteArrayLiteral("x"), QStringLiteral("a.txt"));
    // A failed PostFile, like a failed Get, leaves 404.
    EXPECT_EQ(client.httpRes, 404);
}

TEST_F(HttpsClientTest, DnaPassSendsTheConfiguredUserAsBasicAuthentication)
{
    // The expected header is Base64 of the file's USER and PASS bytes joined by a colon, so the
    // password's own colon and non-ASCII byte are sent unchanged.
    writeSystemFile(QStringLiteral("ADUANA.INI"),
                    QByteArrayLiteral("[CONFIG]\r\nUSER=despachante\r\nPASS=cl\xe1ve:1\r\n"));
    THttpsClient client;
    client.SetDnaPass();
    client.Get(peer.url(QStringLiteral("/privado")));
    const QList<HttpPeer::Request> requests = peer.takeRequests();
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].header(QStringLiteral("Authorization")),
              QStringLiteral("Basic ") +
                  QString::fromLatin1(QByteArrayLiteral("despachante:cl\xe1ve:1").toBase64()));
}

}  // namespace
