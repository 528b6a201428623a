// The approval request mailed to each manager shows the quotation's summary above the answer
// buttons, so the manager can answer from the mail.
#include "mail_fixture.h"
#include "pedido_aprobacion.h"
#include "quotes_fixture.h"
#include "recording_message_sink.h"
#include "settings_location.h"
#include "smtp_peer.h"
#include "tenvio.h"
#include "tsecurity_user.h"
#include "../ui/puesto_con_locale.h"

#include <QApplication>
#include <QDir>
#include <QSettings>
#include <QTimer>

namespace {

// Templates come from the source tree named by QM_SOURCE_DIR; with that variable unset the path is
// just "/templates".
QString plantillas()
{
    return qEnvironmentVariable("QM_SOURCE_DIR") + QStringLiteral("/templates");
}

// Adds to the secured quotes fixture, with its database engine parameter, a local SMTP server, the
// installation file and the user who asks for approval.
class PedidoResumenTest : public SecuredQuotesTest
{
protected:
    void SetUp() override
    {
        SecuredQuotesTest::SetUp();
        // A skipped or already failed base setup leaves nothing written, so TearDown has nothing
        // of this test's own to clean up.
        if (IsSkipped() || HasFatalFailure())
            return;
        // Stored mail settings point at the peer, so every request this test sends lands on the
        // local server.
        MailTest::settingsOf(peer).grabo();
        QDir().mkpath(SettingsLocation::systemDirectory());
        // The installation file lives in the system settings directory and TearDown deletes it;
        // the office name written here is what every mailed body must show.
        QSettings instalacion(archivo_instalacion(), QSettings::IniFormat);
        instalacion.setValue(QStringLiteral("Instalacion/RespuestasSecreto"),
                             QStringLiteral("secreto-de-los-enlaces-de-la-prueba-32-bytes-o-mas"));
        instalacion.setValue(QStringLiteral("Instalacion/OficinaNombre"),
                             QStringLiteral("Despachos del Plata"));
        instalacion.setValue(QStringLiteral("Instalacion/AdjuntoPdf"), QStringLiteral("0"));
        usuario.setId(1);
        usuario.setLongName(QStringLiteral("Martín Rodríguez"));
        usuario.setMail(QStringLiteral("mrodriguez@despachosdelplata.example"));
    }

    void TearDown() override
    {
        // The file is removed before the base fixture tears down.
        QFile::remove(archivo_instalacion());
        SecuredQuotesTest::TearDown();
    }

    static QString archivo_instalacion()
    {
        return SettingsLocation::systemDirectory() + QStringLiteral("/cotizaciones.ini");
    }

    // Sends the request of the quotation to every manager; the HTML bodies they received.
    QStringList envio(int cod, bool particular)
    {
        // The peer keeps every message for its lifetime and each test sends twice, so only the
        // messages after this count belong to this call.
        const qsizetype antes = peer.messages().size();
        // The sending opens a modal window and waits for it; the zero-delay timer fires inside
        // that wait, finds the TEnvio as the active modal widget and presses its send button. A
        // failed ASSERT here only leaves the lambda.
        QTimer::singleShot(0, [] {
            auto *ventana = qobject_cast<TEnvio *>(QApplication::activeModalWidget());
            ASSERT_NE(ventana, nullptr);
            ventana->btnEnviarClick();
        });
        EXPECT_TRUE(PedidoAprobacion(usuario, plantillas()).envio(cod, particular));
        QStringList cuerpos;
        for (const QJsonObject &recibido : peer.messages().mid(antes))
            cuerpos << MailTest::partBody(recibido, QStringLiteral("text/html"), false);
        return cuerpos;
    }

    SmtpPeer peer;
    TSecurityUser usuario;
    // Records what the code shows the user, so the test can require that no error was shown.
    RecordingMessageSink mensajes;
};

TEST_P(PedidoResumenTest, EachManagerSeesTheSummaryAboveTheAnswerButtons)
{
    // The es_UY locale formats with '.' for thousands and ',' for decimals, as in "1.100,00"
    // below.
    const PuestoConLocale puesto("es_UY");  // the office in Montevideo
    // Quotation 3 gets a script tag in its name, so the summary must show it escaped as text.
    run({QStringLiteral("update COTI0001 set nombre = '<script>alert(1)</script> RIVERA' "
                        "where codigo = 3")});
    // Each case gives a quotation code, whether the request is particular, and texts that must
    // appear in the body.
    const struct
    {
        int cod;
        bool particular;
        QStringList textos;
    } casos[] = {
        {3, false,
         {QStringLiteral(">&lt;script&gt;alert(1)&lt;/script&gt; RIVERA</td>"),
          QStringLiteral(">sin vencimiento</td>"), QStringLiteral(">HONORARIOS DE EXPORTACIÓN</td>"),
          QStringLiteral(">80,00</td>"), QStringLiteral(">600,00</td>"),
          QStringLiteral("Si VALOR FOB desde 0,00 hasta 50.000,00: valor fijo 80,00<br>"
                         "Si VALOR FOB desde 50.000,00 en adelante: 0,5 % sobre VALOR FOB")}},
        {10, true,
         {QStringLiteral(">FRIGORÍFICO SAN JOSÉ - CARGA AÉREA</td>"),
          QStringLiteral(">Cliente</td><td>FRIGORÍFICO SAN JOSÉ S.A.</td>"),
          QStringLiteral(">del 01/12/2026 al 30/11/2027</td>"), QStringLiteral(">1.100,00</td>"),
          QStringLiteral(">1,1 % sobre VALOR CIF</td>")}},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.cod);
        const QStringList cuerpos = envio(caso.cod, caso.particular);
        ASSERT_EQ(cuerpos.size(), 2);  // the two managers
        for (const QString &cuerpo : cuerpos) {
            EXPECT_FALSE(cuerpo.contains(QStringLiteral("<script")));
            EXPECT_TRUE(cuerpo.contains(QStringLiteral(">Despachos del Plata</td>")));
            // Every summary text must lie after the start of the body and before the first Aceptar
            // button; a text at index 40 with the button at 900 passes, one at 950 fails.
            const qsizetype botones = cuerpo.indexOf(QStringLiteral(">Aceptar</a>"));
            ASSERT_GT(botones, 0);
            for (const QString &texto : caso.textos) {
                const qsizetype donde = cuerpo.indexOf(texto);
                EXPECT_TRUE(donde > 0 && donde < botones)
                    << texto.toStdString() << "\n" << cuerpo.toStdString();
            }
        }
    }
    // Neither sending may have shown the user an error.
    EXPECT_TRUE(mensajes.texts(RecordingMessageSink::Kind::Error).isEmpty());
}

// Only the SQLite engine runs this suite.
INSTANTIATE_TEST_SUITE_P(SQLite, PedidoResumenTest, ::testing::Values(Engine::SQLite), engineName);

}  // namespace
