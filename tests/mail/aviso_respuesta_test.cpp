// The author of a quotation is told the recorded answer, by mail to a real SMTP server.
#include "aviso_respuesta.h"
#include "demo_codigos.h"
#include "mail_fixture.h"
#include "quotes_fixture.h"
#include "registro_respuesta.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>

namespace {

// The tests run on the secured quotations database, with a local SMTP peer that records what it
// receives, and mail settings aimed at that peer.
class AvisoRespuestaTest : public SecuredQuotesTest
{
protected:
    void SetUp() override
    {
        SecuredQuotesTest::SetUp();
        // If the base setup skipped or failed, settings are left untouched.
        if (IsSkipped() || HasFatalFailure())
            return;
        settings = MailTest::settingsOf(peer);
    }

    // Records a rejection of the pending quotation with reason code PRECIO at a fixed moment, so
    // the date in the notice is predictable.
    void rechazo(const QString &comentario)
    {
        const TDateTime cuando =
            TDateTime::fromDateTime(QDateTime(QDate(2026, 12, 14), QTime(9, 5)));
        ASSERT_TRUE(RegistroRespuesta(&db, &db)
                        .registro({kPendiente, kAsosa, RegistroRespuesta::Decision::Rechazar,
                                   QStringLiteral("PRECIO"), comentario, cuando})
                        .registrada);
    }

    SmtpPeer peer;
    MailSettings settings;
};

TEST_P(AvisoRespuestaTest, TheAuthorReadsWhoAnsweredWhatAndWhy)
{
    rechazo(QStringLiteral("<script>alert(1)</script> & más"));

    // envio returns an empty string when the notice went out, and otherwise the reason it did not.
    EXPECT_EQ(AvisoRespuesta(&db, &db, settings).envio(kPendiente), QString());

    ASSERT_EQ(peer.messages().size(), 1);
    const QJsonObject recibido = peer.messages().first();
    EXPECT_EQ(recibido["rcpt_tos"].toArray(),
              QJsonArray{"lucia.fernandez@despachosdelplata.example"});
    EXPECT_EQ(recibido["mail_from"].toString(), "ana.sosa@despachosdelplata.example");
    EXPECT_EQ(recibido["headers"]["Subject"].toString(),
              "Cotización 4 RECHAZADA: TRÁNSITO FLUVIAL NUEVA PALMIRA");
    const QString html = MailTest::partBody(recibido, QStringLiteral("text/html"), false);
    EXPECT_TRUE(html.contains("fue <b>RECHAZADA</b> por Ana Sosa el 14/12/2026 09:05"))
        << html.toStdString();
    // The reason code is written as its description, then " - ", then the comment, and the comment
    // is HTML-escaped.
    EXPECT_TRUE(html.contains("PRECIO SUPERIOR AL DE LA COMPETENCIA - "
                              "&lt;script&gt;alert(1)&lt;/script&gt; &amp; más"))
        << html.toStdString();
}

TEST_P(AvisoRespuestaTest, ANoticeThatCannotGoOutSaysWhyAndLeavesTheAnswer)
{
    // Before any answer is recorded, envio refuses and says why.
    EXPECT_TRUE(AvisoRespuesta(&db, &db, settings)
                    .envio(kPendiente)
                    .endsWith("no tiene una respuesta registrada"));
    rechazo(QString());
    // A closed port makes delivery fail after the answer has been recorded.
    settings.puerto = QString::number(SmtpPeer::closedPort());

    const QString motivo = AvisoRespuesta(&db, &db, settings).envio(kPendiente);

    EXPECT_TRUE(motivo.startsWith("No se pudo avisar la respuesta de la cotización 4 a su autor: "))
        << motivo.toStdString();
    EXPECT_TRUE(peer.messages().isEmpty());
    // The failed notice does not undo the recorded answer: the quotation's state is still the one
    // the rejection left.
    EXPECT_EQ(firstValue(QStringLiteral("select estado from COTI0001 where codigo=4")), "3");
}

QM_INSTANTIATE_FOR_ENGINES(AvisoRespuestaTest);

}  // namespace
