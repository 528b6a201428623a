#include "esmtp_error.h"
#include "mail_fixture.h"
#include "mail_message.h"
#include "recording_transfer_display.h"
#include "smtp_sender.h"
#include "test_certificates.h"

#include <QElapsedTimer>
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

// A server offering STARTTLS with the test certificate.
SmtpPeer::Options encrypted(const TestCertificates &certificates)
{
    SmtpPeer::Options options;
    options.certificateFile = certificates.serverCertificateFile();
    options.keyFile = certificates.serverKeyFile();
    return options;
}

SmtpPeer::Options offeringAuthentication(SmtpPeer::Options options = {})
{
    options.authentication = true;
    return options;
}

MailSettings withCredentials(MailSettings settings)
{
    settings.usuario = QStringLiteral("ana");
    settings.password = QStringLiteral("secreta ñ");
    return settings;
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
    SmtpPeer peer(encrypted(certificates));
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

TEST_F(SmtpSenderTest, StartTlsIsUsedWheneverOfferedAndCredentialsGoOnlyOverIt)
{
    const TestCertificates certificates(folder.path());
    setInstallationValue(QStringLiteral("ExtraCaFile"), certificates.authorityFile());
    SmtpPeer peer(offeringAuthentication(encrypted(certificates)));
    const MailSettings settings = settingsOf(peer);  // "Requiere login" unticked

    SmtpSender(settings).envio(messageTo(QStringLiteral("uno@acme.test")));
    SmtpSender(withCredentials(settings)).envio(messageTo(QStringLiteral("dos@acme.test")));

    const QList<QJsonObject> received = peer.messages();
    ASSERT_EQ(received.size(), 2);
    for (const QJsonObject &mail : received)
        EXPECT_TRUE(mail.value(QStringLiteral("tls")).toBool());
    const QList<QJsonObject> attempts = peer.authentications();
    ASSERT_EQ(attempts.size(), 1);
    EXPECT_EQ(attempts.first().value(QStringLiteral("login")), QStringLiteral("ana"));
    EXPECT_EQ(attempts.first().value(QStringLiteral("password")), QStringLiteral("secreta ñ"));
    EXPECT_TRUE(attempts.first().value(QStringLiteral("tls")).toBool());
}

TEST_F(SmtpSenderTest, CredentialsAreNeverSentWhenTheServerOffersNoStartTls)
{
    SmtpPeer peer(offeringAuthentication());
    const MailSettings settings = withCredentials(settingsOf(peer));

    try {
        SmtpSender(settings).envio(messageTo(QStringLiteral("cliente@acme.test")));
        ADD_FAILURE() << "the message was taken";
    } catch (const ESmtpError &error) {
        EXPECT_EQ(error.fase(), ESmtpError::Fase::Conexion);
        EXPECT_EQ(error.texto(), QStringLiteral("El servidor SMTP no ofrece STARTTLS: el usuario y "
                                                "la contraseña no se envían por una conexión sin "
                                                "cifrar"));
    }
    EXPECT_FALSE(SmtpSender(settings).pruebo_conexion());
    EXPECT_TRUE(peer.authentications().isEmpty());
    EXPECT_TRUE(peer.messages().isEmpty());

    SmtpSender(settingsOf(peer)).envio(messageTo(QStringLiteral("cliente@acme.test")));
    ASSERT_EQ(peer.messages().size(), 1);
    EXPECT_FALSE(peer.messages().first().value(QStringLiteral("tls")).toBool());
}

// The error comes once the limit passes, not at libcurl's own two minutes, and the client does
// not then wait as long again for the silent server to answer its QUIT.
TEST_F(SmtpSenderTest, AServerThatStopsAnsweringIsAnErrorOnceTheStallLimitPasses)
{
    setInstallationValue(QStringLiteral("NetworkStallSeconds"), QStringLiteral("3"));
    SmtpPeer::Options stalling;
    stalling.stallsAfterGreeting = true;
    SmtpPeer peer(stalling);
    QElapsedTimer elapsed;
    elapsed.start();
    try {
        SmtpSender(settingsOf(peer)).envio(messageTo(QStringLiteral("cliente@acme.test")));
        ADD_FAILURE() << "the message was taken";
    } catch (const ESmtpError &error) {
        EXPECT_EQ(error.fase(), ESmtpError::Fase::Envio);
        EXPECT_EQ(error.texto(), QStringLiteral("El servidor no respondió durante 3 segundos"));
    }
    EXPECT_LT(elapsed.elapsed(), 6000) << "the wait lasted twice the stall limit or more";
}

TEST_F(SmtpSenderTest, AMessagePastTheSizeLimitOrCancelledIsNotSent)
{
    const struct
    {
        QString maxBytes;
        bool cancelled;
        ESmtpError::Fase fase;
        QString text;
    } cases[] = {
        {QStringLiteral("4096"), false, ESmtpError::Fase::Envio,
         QStringLiteral("La transferencia supera el tamaño máximo permitido (4096 bytes)")},
        {QString(), true, ESmtpError::Fase::Cancelado,
         QStringLiteral("Transferencia cancelada por el usuario")}};
    SmtpPeer peer;
    MailMessage message = messageTo(QStringLiteral("cliente@acme.test"));
    message.attachmentFile = writeFile(QStringLiteral("grande.HTML"), QByteArray(8192, 'x'));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        setInstallationValue(QStringLiteral("NetworkMaxBytes"), c.maxBytes);
        RecordingTransferDisplay display;
        display.cancelsEveryTransfer = c.cancelled;
        try {
            SmtpSender(settingsOf(peer)).envio(message);
            ADD_FAILURE() << "the message was taken";
        } catch (const ESmtpError &error) {
            EXPECT_EQ(error.fase(), c.fase);
            EXPECT_EQ(error.texto(), c.text);
        }
        EXPECT_EQ(display.descriptions(),
                  QStringList{QStringLiteral("Enviando el mensaje a cliente@acme.test")});
    }
    EXPECT_TRUE(peer.messages().isEmpty());
}
