// The answer service running on 127.0.0.1 over the demo quotations of SQLite and PostgreSQL,
// asked by a real HTTP client: a link shows the form and writes nothing, the form records the
// answer once, and forged, expired, replaced, replayed, oversized or foreign requests change
// nothing.
#include "curl_session.h"
#include "demo_codigos.h"
#include "mail_fixture.h"
#include "mail_settings.h"
#include "quotes_fixture.h"
#include "servicio_respuestas.h"
#include "smtp_peer.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <QUrl>

#include <chrono>
#include <latch>
#include <thread>

namespace {

// Signs the links in token() and is given to the service; a link verifies only when the two match.
const QByteArray kSecreto = QByteArrayLiteral("secreto de la instalacion de prueba, 32+ bytes");
// Links carrying another request value are answered 410, as the older-request case shows.
const QString kPedido = QStringLiteral("202611201010");  // the date of its approval request

struct Respuesta
{
    long estado = 0;
    QString html;
};

class ServicioRespuestasTest : public SecuredQuotesTest
{
protected:
    // Mail settings are written before the service starts, so its notices reach the test's SMTP
    // peer; a failed start stops the test with the service's error.
    void SetUp() override
    {
        SecuredQuotesTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        MailTest::settingsOf(smtp).grabo();
        ServicioRespuestas::Configuracion configuracion;
        configuracion.secreto = kSecreto;
        configuracion.base = parameters;
        servicio = std::make_unique<ServicioRespuestas>(configuracion);
        QString error;
        ASSERT_TRUE(servicio->inicio(error)) << error.toStdString();
    }

    void TearDown() override
    {
        // The service is destroyed before the base teardown runs.
        servicio.reset();
        QuotesTest::TearDown();
    }

    // Signed for 30 days; the defaults give a current, genuine link, and tests pass another
    // request, issue time or secret to make a bad one.
    static QString token(int usuario, const QString &pedido = kPedido,
                         qint64 emitido = QDateTime::currentSecsSinceEpoch(),
                         const QByteArray &secreto = kSecreto)
    {
        return TokenRespuesta(secreto, 30).firmo({kPendiente, usuario, pedido, emitido});
    }

    QString url(const QString &ruta = QStringLiteral("/respuesta")) const
    {
        // The port comes from the running service, so the URL can only be built after inicio.
        return QStringLiteral("http://127.0.0.1:%1%2").arg(servicio->puerto()).arg(ruta);
    }

    Respuesta get(const QString &tokenEnlace) const
    {
        CurlSession::Request pedido;
        pedido.url = url() + QStringLiteral("?t=") +
                     QString::fromLatin1(QUrl::toPercentEncoding(tokenEnlace));
        return pido(pedido);
    }

    Respuesta post(const QByteArray &cuerpo) const
    {
        CurlSession::Request pedido;
        pedido.url = url();
        pedido.method = CurlSession::Method::Post;
        pedido.body = cuerpo;
        pedido.headers = {QStringLiteral("Content-Type: application/x-www-form-urlencoded")};
        return pido(pedido);
    }

    // A new CurlSession for each request; the body is read as UTF-8 along with the HTTP status.
    static Respuesta pido(const CurlSession::Request &pedido)
    {
        CurlSession cliente;
        QByteArray cuerpo;
        const long estado = cliente.perform(pedido, cuerpo);
        return {estado, QString::fromUtf8(cuerpo)};
    }

    // The form's fields as the page of the link gives them, with the answer chosen.
    QByteArray formulario(const QString &tokenEnlace, const QByteArray &respuesta)
    {
        // Reads the hidden f value from the link's page and posts it back as a browser would;
        // without it an expectation fails and the body carries an empty f.
        const Respuesta pagina = get(tokenEnlace);
        const auto valor = QRegularExpression(QStringLiteral("name=\"f\" value=\"([^\"]+)\""))
                               .match(pagina.html);
        EXPECT_TRUE(valor.hasMatch()) << pagina.html.toStdString();
        return "t=" + QUrl::toPercentEncoding(tokenEnlace) + "&f=" +
               QUrl::toPercentEncoding(valor.captured(1)) + '&' + respuesta;
    }

    // The state of quotation 4, which is "1" until an answer is recorded.
    QString stored() { return firstValue(QStringLiteral("select estado from COTI0001 where codigo=4")); }

    QString gerencia()
    {
        // The group 2 row of quotation 4 as user, type and comment joined by '|', "-1||" while
        // unanswered.
        return firstValue(QStringLiteral("select usuario || '|' || tipo || '|' || observacion "
                                         "from COTI0002 where CodCoti=4 and grupo=2"));
    }

    SmtpPeer smtp;
    std::unique_ptr<ServicioRespuestas> servicio;
};

TEST_P(ServicioRespuestasTest, TheLinkShowsTheFormAndThePostRecordsTheAnswerOnce)
{
    const QString enlace = token(kAsosa);
    const Respuesta pagina = get(enlace);
    EXPECT_EQ(pagina.estado, 200);
    EXPECT_TRUE(pagina.html.contains("TRÁNSITO FLUVIAL NUEVA PALMIRA"));
    EXPECT_TRUE(pagina.html.contains("PLAZO DE PAGO NO ACEPTADO"));
    // The GET alone must leave the state unchanged.
    EXPECT_EQ(stored(), "1") << "a GET never writes";

    const QByteArray hostil = QUrl::toPercentEncoding("'); delete from COTI0002; -- <b>ok</b>");
    const Respuesta registrada = post(formulario(enlace, "decision=A&comentario=" + hostil));
    EXPECT_EQ(registrada.estado, 200) << registrada.html.toStdString();
    EXPECT_TRUE(registrada.html.contains("La cotización 4 quedó ACEPTADA."));
    EXPECT_EQ(stored(), "2");
    // The comment is stored exactly as posted, SQL and markup included.
    EXPECT_EQ(gerencia(), "4|A|'); delete from COTI0002; -- <b>ok</b>");
    // The author is told apart from the page, by the service's notice thread.
    QDeadlineTimer plazo(10000);
    while (smtp.messages().isEmpty() && !plazo.hasExpired())
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_EQ(smtp.messages().size(), 1) << "the author is told";
    EXPECT_EQ(smtp.messages().first()["rcpt_tos"].toArray(),
              QJsonArray{"lucia.fernandez@despachosdelplata.example"});
    // The HTML part must carry the comment's markup escaped.
    EXPECT_TRUE(MailTest::partBody(smtp.messages().first(), QStringLiteral("text/html"), false)
                    .contains("&lt;b&gt;ok&lt;/b&gt;"));

    // After an answer the same link gives 409 and names the earlier one.
    const Respuesta otraVez = get(enlace);
    EXPECT_EQ(otraVez.estado, 409);
    EXPECT_TRUE(otraVez.html.contains("ya fue respondida: ACEPTADA por asosa el "));

    // The page now answers 409 and shows no form, so the form value is made directly with the same
    // secret to post a second, rejecting answer; it too gets 409 and the state stays 2.
    const QByteArray valorDelFormulario = "&f=" + QUrl::toPercentEncoding(
        TokenRespuesta(kSecreto, 30).valor_formulario(enlace));
    const Respuesta repetida =
        post("t=" + QUrl::toPercentEncoding(enlace) + valorDelFormulario + "&decision=R");
    EXPECT_EQ(repetida.estado, 409);
    EXPECT_TRUE(repetida.html.contains("ya fue respondida: ACEPTADA por asosa el "))
        << repetida.html.toStdString();
    EXPECT_EQ(stored(), "2");
}

// Each case gives a status and a page fragment, and after each one quotation 4 and its row must be
// unchanged.
TEST_P(ServicioRespuestasTest, RequestsThatAreNotGenuineChangeNothing)
{
    const QString valido = token(kAsosa);
    // Built before the cases with one GET of a genuine link, so only the appended filler makes
    // that post too large.
    const QByteArray cuerpoValido = formulario(valido, "decision=A");
    const QByteArray sinValorPropio = "t=" + QUrl::toPercentEncoding(valido) + "&f=AAAA&decision=A";
    struct Case
    {
        const char *name;
        std::function<Respuesta()> pide;
        long estado;
        const char *texto;
    };
    const Case cases[] = {
        {"forged link", [&] { return get(token(kAsosa, kPedido, QDateTime::currentSecsSinceEpoch(),
                                                "el secreto de otra instalacion, 32+ bytes")); },
         403, "El enlace de respuesta no es válido"},
        {"expired link",
         [&] { return get(token(kAsosa, kPedido, QDateTime::currentSecsSinceEpoch() - 31 * 86400)); },
         403, "El enlace de respuesta venció"},
        {"link of an older request", [&] { return get(token(kAsosa, "202601010000")); }, 410,
         "ya no está vigente"},
        {"form posted from elsewhere", [&] { return post(sinValorPropio); }, 403,
         "no proviene de la página de respuesta"},
        {"not a manager", [&] { return post(formulario(token(kMrodriguez), "decision=A")); }, 409,
         "no es miembro de &quot;Gerencia&quot;"},
        {"body over the bound",
         [&] { return post(cuerpoValido + "&x=" + QByteArray(20 * 1024, 'a')); }, 413,
         "El formulario es demasiado grande."},
        {"malformed form", [&] { return post("t=%FF&f=&decision=Z"); }, 400,
         "El formulario contiene caracteres no válidos."},
        {"another page",
         [&] {
             CurlSession::Request pedido;
             pedido.url = url(QStringLiteral("/admin"));
             return pido(pedido);
         },
         404,
         "Página inexistente"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const Respuesta respuesta = c.pide();
        EXPECT_EQ(respuesta.estado, c.estado);
        EXPECT_TRUE(respuesta.html.contains(QString::fromUtf8(c.texto))) << respuesta.html.toStdString();
        EXPECT_EQ(stored(), "1");
        EXPECT_EQ(gerencia(), "-1||");
    }
}

TEST_P(ServicioRespuestasTest, OfTwoManagersPostingAtOnceOneIsRecorded)
{
    // Both bodies are built first, each with its own GET, so only the two posts race.
    const QByteArray cuerpos[] = {formulario(token(kCpereira), "decision=A"),
                                  formulario(token(kAsosa), "decision=R")};
    std::latch salida(2);
    long estados[2] = {};
    const auto responde = [&](int i) {
        // Both threads wait here until each has arrived, then post at once.
        salida.arrive_and_wait();
        estados[i] = post(cuerpos[i]).estado;
    };
    std::thread primero(responde, 0);
    std::thread segundo(responde, 1);
    primero.join();
    segundo.join();

    // One post must get 200 and the other 409; the state is 2 if the accepting post at index 0 won
    // and 3 if the rejecting one did.
    EXPECT_EQ(std::min(estados[0], estados[1]), 200);
    EXPECT_EQ(std::max(estados[0], estados[1]), 409);
    EXPECT_EQ(stored(), estados[0] == 200 ? "2" : "3");
}

QM_INSTANTIATE_FOR_ENGINES(ServicioRespuestasTest);

}  // namespace
