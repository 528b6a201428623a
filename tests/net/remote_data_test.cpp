/*
 * Tests DBConn and TImpQuery against a live HttpPeer. Connecting posts a CONNECT document and
 * judges the XML answer's error element and its HTTP status. Opening a query posts ACTIVE with the
 * encoded SQL and loads typed columns from the Fields and Data of the answer. ExecSQL posts
 * EXECSQL and returns the answer text. The peer answers requests in queue order, so every call
 * that reaches the network is preceded by an enqueue. The fixture keeps the requests made while
 * connecting apart from those of the query.
 */
#include "dbconn.h"
#include "edatabaseerror.h"
#include "http_peer.h"
#include "net_test.h"
#include "timpquery.h"
#include "tdbrequest.h"
#include "tmemtable.h"

#include <QDate>

namespace {

// Declares four typed columns and two rows. The second row has only a lowercase codigo cell, which
// the test expects to fill CODIGO while NOMBRE stays null and FECHA reads as a zero date. FECHA is
// written as year, month and day with no separators, as the expected QDate shows.
const QByteArray kFirstAnswer = QByteArrayLiteral(
    "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>"
    "<Resultado><Fields>"
    "<Field><FieldName>NOMBRE</FieldName><FieldType>ftString</FieldType><FieldSize>40</FieldSize></Field>"
    "<Field><FieldName>CODIGO</FieldName><FieldType>ftInteger</FieldType><FieldSize>0</FieldSize></Field>"
    "<Field><FieldName>MINIMO</FieldName><FieldType>ftFloat</FieldType><FieldSize>0</FieldSize></Field>"
    "<Field><FieldName>FECHA</FieldName><FieldType>tDate</FieldType><FieldSize>0</FieldSize></Field>"
    "</Fields><Data>"
    "<Row><Cell><FieldName>NOMBRE</FieldName><FieldValue>Importaci\xf3n</FieldValue></Cell>"
    "<Cell><FieldName>CODIGO</FieldName><FieldValue>12</FieldValue></Cell>"
    "<Cell><FieldName>MINIMO</FieldName><FieldValue>150.75</FieldValue></Cell>"
    "<Cell><FieldName>FECHA</FieldName><FieldValue>20220305</FieldValue></Cell></Row>"
    "<Row><Cell><FieldName>codigo</FieldName><FieldValue>13</FieldValue></Cell></Row>"
    "</Data></Resultado>");

// Wraps its columns and cells in element names other than those of kFirstAnswer and declares the
// single column MONEDA, which the test expects to replace the four earlier columns.
const QByteArray kSecondAnswer = QByteArrayLiteral(
    "<r><Fields><f><FieldName>MONEDA</FieldName><FieldType>ftString</FieldType>"
    "<FieldSize>3</FieldSize></f></Fields>"
    "<Data><row><c><FieldName>MONEDA</FieldName><FieldValue>USD</FieldValue></c></row></Data></r>");

class RemoteDataTest : public NetTest
{
protected:
    // Connects db to the peer; the connect request is taken from the peer's record.
    bool connect(const QByteArray &answer = QByteArrayLiteral("<r><Error>0</Error></r>"))
    {
        // The answer is queued before Connect because the peer answers in queue order; the
        // requests are drained right after, so onlyRequest later sees only what the query sent.
        peer.enqueue(answer);
        db.Host = peer.url(QStringLiteral("/ws/wsdata.exe"));
        const bool connected = db.Connect(parameters, QStringLiteral("COTI_COTI"));
        lastRequests = peer.takeRequests();
        return connected;
    }

    HttpPeer::Request onlyRequest()
    {
        const QList<HttpPeer::Request> requests = peer.takeRequests();
        EXPECT_EQ(requests.size(), 1);
        // value(0) gives an empty Request when nothing arrived, so the caller's checks fail on
        // empty fields instead of indexing out of range.
        return requests.value(0);
    }

    HttpPeer peer;
    DBConn db;
    TDBParameters parameters{QStringLiteral("COTI"), QStringLiteral("agente"),
                             QStringLiteral("clave"), BdWebData, {}, {}, true};
    QList<HttpPeer::Request> lastRequests;
};

TEST_F(RemoteDataTest, ConnectPostsTheConnectRequest)
{
    EXPECT_TRUE(connect()) << db.lastError().toStdString();
    ASSERT_EQ(lastRequests.size(), 1);
    EXPECT_EQ(lastRequests[0].method, QStringLiteral("POST"));
    EXPECT_EQ(lastRequests[0].path, QStringLiteral("/ws/wsdata.exe"));
    EXPECT_EQ(lastRequests[0].body,
              QByteArrayLiteral("<xml>\r\n<Alias>COTI</Alias>\r\n<Username>agente</Username>\r\n"
                                "<Password>clave</Password>\r\n<Action>CONNECT</Action>\r\n"
                                "<Query></Query>\r\n</xml>\r\n"));
    EXPECT_FALSE(db.IsConnected());
}

TEST_F(RemoteDataTest, ConnectFollowsTheAnswer)
{
    const QString notXml = QStringLiteral("La respuesta del servicio remoto de datos no es un "
                                          "documento XML válido. Detalle: línea ");
    struct Case
    {
        const char *what;
        HttpPeer::Answer answer;
        bool connected;
        QString error;  // its start
    };
    // A namespaced ws:error element counts as the error element, and a 500 status fails the
    // connection even though its body says Error 0.
    const Case cases[] = {
        {"error 0", {200, "<r><Error>0</Error></r>", {}}, true, {}},
        {"no error element", {200, "<r><Estado>listo</Estado></r>", {}}, true, {}},
        {"error element with a prefix", {200, "<r><ws:error xmlns:ws=\"u\">7</ws:error></r>", {}}, false,
         QStringLiteral("El servicio remoto de datos rechazó la conexión (error 7)")},
        {"error 3", {200, "<r><Error>3</Error></r>", {}}, false,
         QStringLiteral("El servicio remoto de datos rechazó la conexión (error 3)")},
        {"not XML", {200, "Service Unavailable", {}}, false, notXml},
        {"empty body", {200, "", {}}, false, notXml},
        {"server failure", {500, "<r><Error>0</Error></r>", {}}, false,
         QStringLiteral("El servicio remoto de datos respondió con un error (HTTP 500)")},
    };
    // Each case builds its own DBConn, so no connection state carries over; an empty expected
    // error start matches any text, and the isEmpty check covers the connected cases.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        DBConn connection;
        connection.Host = peer.url(QStringLiteral("/ws/wsdata.exe"));
        peer.enqueue(c.answer);
        EXPECT_EQ(connection.Connect(parameters, {}), c.connected);
        EXPECT_EQ(connection.lastError().isEmpty(), c.connected) << connection.lastError().toStdString();
        EXPECT_TRUE(connection.lastError().startsWith(c.error)) << connection.lastError().toStdString();
    }
}

TEST_F(RemoteDataTest, UnreachableServiceIsNotConnected)
{
    // unusedPort gives a port nothing listens on, so the connection is refused and the message
    // names that port before the detail.
    const int port = unusedPort();
    db.Host = QStringLiteral("http://127.0.0.1:%1/ws/wsdata.exe").arg(port);
    EXPECT_FALSE(db.Connect(parameters, {}));
    EXPECT_TRUE(db.lastError().startsWith(
        QStringLiteral("No se pudo consultar el servicio remoto de datos. No se pudo conectar con "
                       "el servidor 127.0.0.1:%1 (conexión rechazada). Detalle: ")
            .arg(port)))
        << db.lastError().toStdString();
}

TEST_F(RemoteDataTest, HostIsTheVendorWebServerOfTheInstallation)
{
    // Without an installation setting the default address is used; a DBConn made after
    // VendorWebServer is set appends ws/wsdata.exe to it without doubling its trailing slash.
    EXPECT_EQ(DBConn().Host, QStringLiteral("https://www.quorvanta.com/ws/wsdata.exe"));
    setInstallationSetting(QStringLiteral("VendorWebServer"), QStringLiteral("http://ws.example:8080/"));
    EXPECT_EQ(DBConn().Host, QStringLiteral("http://ws.example:8080/ws/wsdata.exe"));
}

TEST_F(RemoteDataTest, OpenLoadsTheTypedColumnsOfTheAnswer)
{
    ASSERT_TRUE(connect());
    TImpQuery query(&db, true);
    query.SQL << QStringLiteral("select * from COTI0001") << QStringLiteral("where codigo > :desde");
    // The :desde value is substituted before encoding, so the expected query holds 10; each line
    // ends in %0D%0A, spaces become + and > becomes %3E.
    query.ParamByName(QStringLiteral("desde"), QStringLiteral("10"));
    peer.enqueue(kFirstAnswer);
    query.setActive(true);

    const HttpPeer::Request request = onlyRequest();
    EXPECT_TRUE(request.body.contains("<Action>ACTIVE</Action>\r\n<Query>select+*+from+COTI0001%0D%0A"
                                      "where+codigo+%3E+10%0D%0A</Query>"))
        << request.body.toStdString();
    EXPECT_EQ(query.RecordCount(), 2);
    // The four columns come from the Fields list, not from the cells present in either row.
    EXPECT_EQ(query.FieldCount(), 4);
    ASSERT_FALSE(query.Eof());
    // Lowercase nombre shows that field lookup ignores case.
    EXPECT_EQ(query.FieldByName(QStringLiteral("nombre")).AsString(), QStringLiteral("Importación"));
    EXPECT_EQ(query.FieldByName(QStringLiteral("CODIGO")).AsInteger(), 12);
    EXPECT_DOUBLE_EQ(query.FieldByName(QStringLiteral("MINIMO")).AsFloat(), 150.75);
    EXPECT_EQ(query.FieldByName(QStringLiteral("FECHA")).AsDateTime().date(), QDate(2022, 3, 5));
    query.Next();
    ASSERT_FALSE(query.Eof());
    EXPECT_EQ(query.FieldByName(QStringLiteral("CODIGO")).AsInteger(), 13);
    EXPECT_TRUE(query.FieldByName(QStringLiteral("NOMBRE")).IsNull());
    EXPECT_TRUE(query.FieldByName(QStringLiteral("FECHA")).AsDateTime().isZero());
    query.Next();
    EXPECT_TRUE(query.Eof());
}

TEST_F(RemoteDataTest, SecondAnswerReplacesTheColumns)
{
    ASSERT_TRUE(connect());
    TImpQuery query(&db, true);
    query.SQL << QStringLiteral("select * from COTI0001");
    peer.enqueue(kFirstAnswer);
    query.setActive(true);
    // Closing and reopening with a new answer must drop the first answer's columns, which the
    // CODIGO lookup below checks by expecting EDatabaseError.
    query.setActive(false);
    query.SQL.clear();
    query.SQL << QStringLiteral("select MONEDA from monedas");
    peer.enqueue(kSecondAnswer);
    query.setActive(true);

    QStringList names;
    query.GetFieldNames(names);
    EXPECT_EQ(names, QStringList{QStringLiteral("MONEDA")});
    EXPECT_EQ(query.RecordCount(), 1);
    EXPECT_EQ(query.FieldByName(QStringLiteral("MONEDA")).AsString(), QStringLiteral("USD"));
    EXPECT_THROW(query.FieldByName(QStringLiteral("CODIGO")), EDatabaseError);

    TMemTable copy;
    // The test queues another answer for the copy, expecting copio_a_memTable to query the peer
    // again.
    peer.enqueue(kSecondAnswer);
    query.copio_a_memTable(copy);
    EXPECT_EQ(copy.RecordCount(), 1);
    EXPECT_EQ(copy.FieldByName(QStringLiteral("MONEDA")).AsString(), QStringLiteral("USD"));
}

TEST_F(RemoteDataTest, OpenWithoutAUsableAnswerRaises)
{
    ASSERT_TRUE(connect());
    TImpQuery query(&db, true);
    query.SQL << QStringLiteral("select * from COTI0001");
    peer.enqueue(QByteArrayLiteral("<html>Error interno"));
    EXPECT_THROW(query.setActive(true), EDatabaseError);
    // A failed open leaves the query inactive, so each following setActive tries again and meets
    // the next failure: HTTP 503, then a refused connection.
    EXPECT_FALSE(query.Active());
    peer.enqueue({503, "<r/>", {}});
    EXPECT_THROW(query.setActive(true), EDatabaseError);
    db.Request().Host = QStringLiteral("http://127.0.0.1:%1/ws/wsdata.exe").arg(unusedPort());
    EXPECT_THROW(query.setActive(true), EDatabaseError);
    EXPECT_THROW(query.ExecSQL(), EDatabaseError);
}

TEST_F(RemoteDataTest, ExecSqlReturnsTheAnswerText)
{
    ASSERT_TRUE(connect());
    TImpQuery query(&db, true);
    query.SQL << QStringLiteral("update COTI0001 set estado = 1") << QStringLiteral("where codigo = :c");
    query.ParamByName(QStringLiteral("c"), QStringLiteral("5"));
    peer.enqueue(QByteArrayLiteral("1 fila actualizada"));
    EXPECT_EQ(query.ExecSQL(), QStringLiteral("1 fila actualizada"));
    const HttpPeer::Request request = onlyRequest();
    // Unlike the ACTIVE case, the expected query still holds :c as %3Ac, so ExecSQL is expected to
    // send the statement without substituting the parameter value; = becomes %3D.
    EXPECT_TRUE(request.body.contains("<Action>EXECSQL</Action>\r\n<Query>update+COTI0001+set+estado+"
                                      "%3D+1%0D%0Awhere+codigo+%3D+%3Ac%0D%0A</Query>"))
        << request.body.toStdString();
}

}  // namespace
