#include "esmtp_error.h"
#include "mail_fixture.h"
#include "mail_message.h"
#include "smtp_sender.h"
#include "test_certificates.h"

#include <QJsonArray>

namespace {

MailMessage messageTo(const QString &to)
{
    MailMessage message;
    message.fromAddress = QStringLiteral("ana@aduana.test");
    message.fromName = QStringLiteral("Ana Pérez");
    message.to = to;
    message.subject = QStringLiteral("Cotización - ACME - PRUEBA");
    message.htmlBody = QStringLiteral("<html><body><p>Señor cliente: ¡aprobada!</p></body></html>").toUtf8();
    return message;
}

QString header(const QJsonObject &message, const char *name)
{
    return message.value(QStringLiteral("headers")).toObject().value(QLatin1String(name)).toString();
}

}  // namespace

using SmtpSenderTest = MailTest;

TEST_F(SmtpSenderTest, TheServerReceivesOneRecipientTheHeadersTheHtmlBodyAndTheAttachment)
{
    SmtpPeer peer;
    MailMessage message = messageTo(QStringLiteral("cliente@acme.test"));
    const QString document = QStringLiteral("<html><body>Cotización PRUEBA</body></html>");
    message.attachmentFile = writeFile(QStringLiteral("coti.HTML"), document.toUtf8());

    SmtpSender(settingsOf(peer)).envio(message);

    const QList<QJsonObject> received = peer.messages();
    ASSERT_EQ(received.size(), 1);
    const QJsonObject &mail = received.first();
    EXPECT_EQ(mail.value(QStringLiteral("mail_from")).toString(), QStringLiteral("ana@aduana.test"));
    EXPECT_EQ(mail.value(QStringLiteral("rcpt_tos")).toArray(), QJsonArray{QStringLiteral("cliente@acme.test")});
    EXPECT_EQ(header(mail, "From"), QStringLiteral("Ana Pérez <ana@aduana.test>"));
    EXPECT_EQ(header(mail, "To"), QStringLiteral("<cliente@acme.test>"));
    EXPECT_EQ(header(mail, "Subject"), QStringLiteral("Cotización - ACME - PRUEBA"));
    EXPECT_EQ(partTypes(mail), (QStringList{QStringLiteral("text/plain"), QStringLiteral("text/html"),
                                            QStringLiteral("text/html")}));
    EXPECT_EQ(partBody(mail, QStringLiteral("text/plain"), false).trimmed(), QString());
    EXPECT_EQ(partBody(mail, QStringLiteral("text/html"), false), QString::fromUtf8(message.htmlBody));
    EXPECT_EQ(partBody(mail, QStringLiteral("text/html"), true), document);
    EXPECT_EQ(mail.value(QStringLiteral("parts")).toArray().at(1).toObject().value(QStringLiteral("encoding")),
              QStringLiteral("quoted-printable"));
}

TEST_F(SmtpSenderTest, LineBreaksInSubjectAndNameStayInsideTheirHeader)
{
    SmtpPeer peer;
    const QString injected = QStringLiteral("Cotización\r\nBcc: espia@otro.test");
    MailMessage message = messageTo(QStringLiteral("cliente@acme.test"));
    message.subject = injected;
    message.fromName = injected;

    SmtpSender(settingsOf(peer)).envio(message);

    const QList<QJsonObject> received = peer.messages();
    ASSERT_EQ(received.size(), 1);
    EXPECT_EQ(header(received.first(), "Subject"), injected);
    EXPECT_FALSE(received.first().value(QStringLiteral("header_names")).toArray().contains(QStringLiteral("Bcc")));
    EXPECT_EQ(received.first().value(QStringLiteral("rcpt_tos")).toArray().size(), 1);
}

struct Refusal
{
    const char *what;
    QString to;
    QString login;
    bool serverUp;
    ESmtpError::Fase fase;
    QString text;  // part of the error text
};

class SmtpSenderRefusalTest : public MailTest, public ::testing::WithParamInterface<Refusal>
{
};

TEST_P(SmtpSenderRefusalTest, NothingIsDeliveredAndThePhaseIsReported)
{
    const Refusal &refusal = GetParam();
    SmtpPeer peer;
    MailSettings settings = settingsOf(peer, refusal.login);
    if (!refusal.serverUp)
        settings.puerto = QString::number(SmtpPeer::closedPort());
    try {
        SmtpSender(settings).envio(messageTo(refusal.to));
        ADD_FAILURE() << "the message was taken";
    } catch (const ESmtpError &error) {
        EXPECT_EQ(error.fase(), refusal.fase);
        EXPECT_TRUE(error.texto().contains(refusal.text)) << error.texto().toStdString();
    }
    EXPECT_TRUE(peer.messages().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SmtpSenderRefusalTest,
    ::testing::Values(
        Refusal{"RejectedRecipient", QStringLiteral("rechazado@acme.test"), QStringLiteral("0"), true,
                ESmtpError::Fase::Envio, QStringLiteral("550 5.1.1 Buzon inexistente")},
        Refusal{"AddressWithLineBreak", QStringLiteral("a@acme.test\r\nRCPT TO:<b@acme.test>"),
                QStringLiteral("0"), true, ESmtpError::Fase::Envio, QStringLiteral("no válida")},
        Refusal{"ClosedPort", QStringLiteral("cliente@acme.test"), QStringLiteral("0"), false,
                ESmtpError::Fase::Conexion, QStringLiteral("127.0.0.1")},
        Refusal{"TlsRequiredButNotOffered", QStringLiteral("cliente@acme.test"), QStringLiteral("1"),
                true, ESmtpError::Fase::Conexion, QStringLiteral("STARTTLS")}),
    [](const auto &info) { return std::string(info.param.what); });

TEST_F(SmtpSenderTest, TlsSendsOnlyToACertificateTheInstallationTrusts)
{
    const TestCertificates certificates(folder.path());
    SmtpPeer peer(certificates.serverCertificateFile(), certificates.serverKeyFile());
    const SmtpSender sender(settingsOf(peer, QStringLiteral("1")));

    EXPECT_THROW(sender.envio(messageTo(QStringLiteral("cliente@acme.test"))), ESmtpError);
    EXPECT_FALSE(sender.pruebo_conexion());
    setInstallationValue(QStringLiteral("ExtraCaFile"), certificates.authorityFile());
    sender.envio(messageTo(QStringLiteral("cliente@acme.test")));
    EXPECT_TRUE(sender.pruebo_conexion());
    EXPECT_EQ(peer.messages().size(), 1);
}

TEST_F(SmtpSenderTest, TheConnectionTestSendsNothing)
{
    SmtpPeer peer;
    MailSettings closed = settingsOf(peer);
    closed.puerto = QString::number(SmtpPeer::closedPort());

    EXPECT_TRUE(SmtpSender(settingsOf(peer)).pruebo_conexion());
    EXPECT_FALSE(SmtpSender(closed).pruebo_conexion());
    EXPECT_TRUE(peer.messages().isEmpty());
}
