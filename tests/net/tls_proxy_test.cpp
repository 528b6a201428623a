/*
 * Tests THttpsClient against a local HTTPS peer and a local tinyproxy. The first fixture writes
 * test certificates into the temporary directory and serves with the server certificate and key.
 * Its cases check that the peer is refused by default, is trusted once the installation names the
 * test authority file, and fails when the named file cannot be read. The second fixture starts an
 * authenticating proxy on an unused port. Its cases check the proxy values a client creates in the
 * current user's registry, that registry or program-wide proxy settings route requests through the
 * proxy, and that a wrong password stops them there.
 */
#include "http_peer.h"
#include "net_test.h"
#include "registry.h"
#include "test_certificates.h"
#include "thttpsclient.h"
#include "thttpsclientproxy.h"
#include "tiny_proxy.h"

namespace {

const QString kProxyKey = QStringLiteral("Software\\Quorvanta\\Proxy");
constexpr Registry::Hive kUser = Registry::Hive::CurrentUser;

class HttpsServerTest : public NetTest
{
protected:
    void SetUp() override
    {
        NetTest::SetUp();
        // The temporary path with an empty name serves as the directory the certificate files go
        // into.
        certificates = std::make_unique<TestCertificates>(temporaryPath(QString()));
        peer = std::make_unique<HttpPeer>(certificates->serverCertificateFile(),
                                          certificates->serverKeyFile());
    }

    void TearDown() override
    {
        // The peer goes first, so it stops before NetTest undoes its own setup.
        peer.reset();
        NetTest::TearDown();
    }

    std::unique_ptr<TestCertificates> certificates;
    std::unique_ptr<HttpPeer> peer;
};

TEST_F(HttpsServerTest, CertificateOfAnUnknownAuthorityIsRefused)
{
    THttpsClient client;
    // A failed Get yields an empty body and httpRes 404 although no HTTP answer arrived, and the
    // peer records no request.
    EXPECT_TRUE(client.Get(peer->url(QStringLiteral("/html/a.html"))).isEmpty());
    EXPECT_EQ(client.httpRes, 404);
    EXPECT_TRUE(peer->takeRequests().isEmpty());
    // Only the text up to "Detalle: " is fixed; what follows it is not checked.
    EXPECT_TRUE(client.lastError().startsWith(
        QStringLiteral("No se pudo establecer una conexión cifrada (TLS) con el servidor "
                       "127.0.0.1:%1: su certificado no es de confianza o no corresponde a su "
                       "nombre. Detalle: ")
            .arg(peer->port())))
        << client.lastError().toStdString();
}

TEST_F(HttpsServerTest, AuthorityNamedByTheInstallationIsTrusted)
{
    // Naming the test authority file lets the same peer pass verification and serve the queued
    // body.
    setInstallationSetting(QStringLiteral("ExtraCaFile"), certificates->authorityFile());
    peer->enqueue(QByteArrayLiteral("plantilla"));
    THttpsClient client;
    EXPECT_EQ(client.Get(peer->url(QStringLiteral("/html/a.html"))), QStringLiteral("plantilla"));
    EXPECT_EQ(client.httpRes, 200);
}

TEST_F(HttpsServerTest, UnreadableAuthorityFileFailsTheRequest)
{
    // none.crt is never written, so the authority file cannot be read.
    setInstallationSetting(QStringLiteral("ExtraCaFile"), temporaryPath(QStringLiteral("none.crt")));
    THttpsClient client;
    EXPECT_TRUE(client.Get(peer->url(QStringLiteral("/a"))).isEmpty());
    EXPECT_EQ(client.httpRes, 404);
    EXPECT_TRUE(client.lastError().startsWith(
        QStringLiteral("No se puede leer el archivo de certificados de confianza %1. Detalle: ")
            .arg(temporaryPath(QStringLiteral("none.crt")))))
        << client.lastError().toStdString();
}

class ProxyTest : public NetTest
{
protected:
    void SetUp() override
    {
        NetTest::SetUp();
        // Each test gets its own proxy on a free port, with the credentials setRegistryProxy
        // writes; only the password varies.
        proxy = std::make_unique<TinyProxy>(temporaryPath(QString()), unusedPort(),
                                            QStringLiteral("agente"), QStringLiteral("s3creto"));
    }

    void TearDown() override
    {
        proxy.reset();
        NetTest::TearDown();
    }

    // Fills the five proxy values under the key; AUTENTICATION "1" turns on basic authentication.
    void setRegistryProxy(const QString &password) const
    {
        Registry::writeString(kUser, kProxyKey, QStringLiteral("HOST"), QStringLiteral("127.0.0.1"));
        Registry::writeString(kUser, kProxyKey, QStringLiteral("PORT"), QString::number(proxy->port()));
        Registry::writeString(kUser, kProxyKey, QStringLiteral("AUTENTICATION"), QStringLiteral("1"));
        Registry::writeString(kUser, kProxyKey, QStringLiteral("USER"), QStringLiteral("agente"));
        Registry::writeString(kUser, kProxyKey, QStringLiteral("PASS"), password);
    }

    HttpPeer peer;
    std::unique_ptr<TinyProxy> proxy;
};

// tinyproxy marks what it forwards with a Via header.
bool cameThroughTheProxy(const HttpPeer::Request &request)
{
    return request.header(QStringLiteral("Via")).contains(QStringLiteral("tinyproxy"));
}

TEST_F(ProxyTest, FirstRunCreatesTheFiveValuesEmpty)
{
    // The values are read right after construction and before any request, so building the client
    // alone must create them: empty HOST, USER and PASS, and "0" for PORT and AUTENTICATION.
    THttpsClient client;
    for (const char *name : {"HOST", "USER", "PASS"}) {
        EXPECT_TRUE(Registry::valueExists(kUser, kProxyKey, QString::fromLatin1(name))) << name;
        EXPECT_EQ(Registry::readString(kUser, kProxyKey, QString::fromLatin1(name)), QString());
    }
    for (const char *name : {"PORT", "AUTENTICATION"})
        EXPECT_EQ(Registry::readString(kUser, kProxyKey, QString::fromLatin1(name)), QStringLiteral("0"));
    // With those empty values the request goes straight to the peer, so it carries no Via header.
    client.Get(peer.url(QStringLiteral("/direct")));
    const QList<HttpPeer::Request> requests = peer.takeRequests();
    ASSERT_EQ(requests.size(), 1);
    EXPECT_FALSE(cameThroughTheProxy(requests[0]));
}

TEST_F(ProxyTest, RegistryProxyWithBasicAuthenticationCarriesTheRequests)
{
    setRegistryProxy(QStringLiteral("s3creto"));
    // The POST body must reach the peer through the proxy unchanged, and the queued answer must
    // come back.
    peer.enqueue(QByteArrayLiteral("<a><Error>0</Error></a>"));
    THttpsClient client;
    EXPECT_EQ(client.Post(peer.url(QStringLiteral("/ws/wsdata.exe")), QByteArrayLiteral("<xml/>")),
              QStringLiteral("<a><Error>0</Error></a>"));
    EXPECT_EQ(client.httpRes, 200);
    const QList<HttpPeer::Request> requests = peer.takeRequests();
    ASSERT_EQ(requests.size(), 1);
    EXPECT_TRUE(cameThroughTheProxy(requests[0]));
    EXPECT_EQ(requests[0].body, QByteArrayLiteral("<xml/>"));
}

TEST_F(ProxyTest, WrongProxyPasswordIsRefusedByTheProxy)
{
    // The proxy refuses the credentials, so nothing reaches the peer.
    setRegistryProxy(QStringLiteral("otra"));
    THttpsClient client;
    client.Get(peer.url(QStringLiteral("/a")));
    // tinyproxy answers 401 where the standard says 407.
    EXPECT_TRUE(client.httpRes == 407 || client.httpRes == 401) << client.httpRes;
    EXPECT_TRUE(peer.takeRequests().isEmpty());
}

TEST_F(ProxyTest, ProgramWideProxyTakesPrecedenceOverTheRegistry)
{
    // The registry names an unused port; a client that followed it could not connect. Only the
    // program-wide values reach the real proxy and yield 200.
    Registry::writeString(kUser, kProxyKey, QStringLiteral("HOST"), QStringLiteral("127.0.0.1"));
    Registry::writeString(kUser, kProxyKey, QStringLiteral("PORT"), QString::number(unusedPort()));
    HttpsClientProxy.Host = QStringLiteral("127.0.0.1");
    HttpsClientProxy.Port = proxy->port();
    HttpsClientProxy.Autentication = THttpsClientProxy::Basic;
    HttpsClientProxy.user = QStringLiteral("agente");
    HttpsClientProxy.password = QStringLiteral("s3creto");
    THttpsClient client;
    client.Get(peer.url(QStringLiteral("/a")));
    EXPECT_EQ(client.httpRes, 200);
    const QList<HttpPeer::Request> requests = peer.takeRequests();
    ASSERT_EQ(requests.size(), 1);
    EXPECT_TRUE(cameThroughTheProxy(requests[0]));
}

}  // namespace
