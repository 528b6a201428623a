/*
 * Sends MailMessages through SmtpSender to a local SmtpPeer and checks what the server recorded:
 * envelope, decoded headers, leaf parts, whether the session was encrypted and each login attempt.
 * Failing sends must raise ESmtpError with the expected phase and Spanish text, and leave the
 * server with no message. Installation values set through setInstallationValue (ExtraCaFile,
 * NetworkStallSeconds, NetworkMaxBytes) change how the sender behaves and are removed after each
 * test by MailTest. MailHeaders::messageId is tested here too, for the domain it puts into the
 * Message-ID.
 */
#include "esmtp_error.h"
#include "mail_fixture.h"
#include "mail_headers.h"
#include "mail_message.h"
#include "recording_transfer_display.h"
#include "smtp_sender.h"
#include "test_certificates.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QRegularExpression>

namespace {

// Sender name, subject and body all hold non-ASCII text, so headers and body must be encoded to
// reach the server intact; the message has no attachments.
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

// Takes the options by value so it can wrap encrypted(), giving a server that offers both STARTTLS
// and AUTH.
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

// A header as the server decoded it; empty when the message lacks it.
QString header(const QJsonObject &message, const char *name)
{
    return message.value(QStringLiteral("headers")).toObject().value(QLatin1String(name)).toString();
}

// The attachment is taken to be the last leaf part, as the MIME order checked in the first test
// puts it.
QString attachmentName(const QJsonObject &message)
{
    return message.value(QStringLiteral("parts")).toArray().last().toObject()
        .value(QStringLiteral("filename")).toString();
}

// The text of the error the sending raised; empty (and the test failed) when it raised none.
QString refusalOf(const SmtpSender &sender, const MailMessage &message, ESmtpError::Fase fase)
{
    // Only ESmtpError is caught; any other exception leaves the helper and fails the test.
    try {
        sender.envio(message);
        ADD_FAILURE() << "the message was taken";
    } catch (const ESmtpError &error) {
        EXPECT_EQ(error.fase(), fase);
        return error.texto();
    }
    return QString();
}

}  // namespace

using SmtpSenderTest = MailTest;

TEST_F(SmtpSenderTest, TheServerReceivesOneRecipientTheHeadersTheHtmlBodyAndTheAttachment)
{
    SmtpPeer peer;
    MailMessage message = messageTo(QStringLiteral("cliente@acme.test"));
    const QString document = QStringLiteral("<html><body>Cotización PRUEBA</body></html>");
    // The file on disk and the name the recipient sees differ, so the test can show that the mail
    // carries the given name; the third field is the MIME type.
    message.attachments = {{writeFile(QStringLiteral("GESlzQkAo.HTML"), document.toUtf8()),
                            QStringLiteral("Cotizacion-12-PRUEBA.html"), "text/html"}};

    SmtpSender(settingsOf(peer)).envio(message);

    const QList<QJsonObject> received = peer.messages();
    ASSERT_EQ(received.size(), 1);
    const QJsonObject &mail = received.first();
    EXPECT_EQ(mail.value(QStringLiteral("mail_from")).toString(), QStringLiteral("ana@aduana.test"));
    EXPECT_EQ(mail.value(QStringLiteral("rcpt_tos")).toArray(), QJsonArray{QStringLiteral("cliente@acme.test")});
    EXPECT_EQ(header(mail, "From"), QStringLiteral("Ana Pérez <ana@aduana.test>"));
    EXPECT_EQ(header(mail, "To"), QStringLiteral("<cliente@acme.test>"));
    EXPECT_EQ(header(mail, "Subject"), QStringLiteral("Cotización - ACME - PRUEBA"));
    // Three leaves in order: an empty plain-text alternative, the HTML body and the attached HTML
    // file; the attached flag of partBody tells the two HTML parts apart.
    EXPECT_EQ(partTypes(mail), (QStringList{QStringLiteral("text/plain"), QStringLiteral("text/html"),
                                            QStringLiteral("text/html")}));
    EXPECT_EQ(partBody(mail, QStringLiteral("text/plain"), false).trimmed(), QString());
    EXPECT_EQ(partBody(mail, QStringLiteral("text/html"), false), QString::fromUtf8(message.htmlBody));
    EXPECT_EQ(partBody(mail, QStringLiteral("text/html"), true), document);
    EXPECT_EQ(attachmentName(mail), QStringLiteral("Cotizacion-12-PRUEBA.html"));
    // The second leaf is the HTML body, whose non-ASCII text must arrive quoted-printable.
    EXPECT_EQ(mail.value(QStringLiteral("parts")).toArray().at(1).toObject().value(QStringLiteral("encoding")),
              QStringLiteral("quoted-printable"));
}

// RFC 5322: an optional day of the week, day, month, year, time and zone.
TEST_F(SmtpSenderTest, EveryMessageCarriesItsDateAndAMessageIdOfItsOwn)
{
    // Weekday and seconds are optional and the zone is a signed four-digit offset, as in "Tue, 3
    // Mar 2026 14:05:09 -0300".
    static const QRegularExpression kDate(QStringLiteral(
        "^((Mon|Tue|Wed|Thu|Fri|Sat|Sun), )?\\d{1,2} (Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|"
        "Dec) \\d{4} \\d{2}:\\d{2}(:\\d{2})? [+-]\\d{4}$"));
    // Thirty-two lowercase hex digits, then the sender's domain.
    static const QRegularExpression kMessageId(QStringLiteral("^<[0-9a-f]{32}@aduana\\.test>$"));
    SmtpPeer peer;
    // The Date header carries whole seconds, so the time the server read from it may fall up to a
    // second outside the measured span.
    const qint64 before = QDateTime::currentSecsSinceEpoch();
    SmtpSender(settingsOf(peer)).envio(messageTo(QStringLiteral("uno@acme.test")));
    SmtpSender(settingsOf(peer)).envio(messageTo(QStringLiteral("uno@acme.test")));
    const qint64 after = QDateTime::currentSecsSinceEpoch();

    const QList<QJsonObject> received = peer.messages();
    ASSERT_EQ(received.size(), 2);
    for (const QJsonObject &mail : received) {
        EXPECT_TRUE(kDate.match(header(mail, "Date")).hasMatch()) << header(mail, "Date").toStdString();
        const double sent = mail.value(QStringLiteral("date_seconds")).toDouble(-1);
        EXPECT_GE(sent, before - 1);
        EXPECT_LE(sent, after + 1);
        EXPECT_TRUE(kMessageId.match(header(mail, "Message-ID")).hasMatch())
            << header(mail, "Message-ID").toStdString();
    }
    // Two messages from the same sender must not share a Message-ID.
    EXPECT_NE(header(received.at(0), "Message-ID"), header(received.at(1), "Message-ID"));
}

TEST(MailHeadersTest, TheMessageIdTakesTheSendersDomainOnlyWhenItIsAPlainHostName)
{
    // A domain made only of letters, digits, hyphens and dots is kept in lowercase, so
    // "Correo-1.ADUANA.test" becomes "correo-1.aduana.test"; a non-ASCII letter, an underscore, a
    // leading hyphen, an empty label or a CR/LF makes messageId fall back to "cotizaciones.local".
    const struct
    {
        QString from;
        QString domain;
    } cases[] = {{QStringLiteral("ana@aduana.test"), QStringLiteral("aduana.test")},
                 {QStringLiteral("ana@Correo-1.ADUANA.test"), QStringLiteral("correo-1.aduana.test")},
                 {QStringLiteral("ana@aduaña.test"), QStringLiteral("cotizaciones.local")},
                 {QStringLiteral("ana@servidor_correo"), QStringLiteral("cotizaciones.local")},
                 {QStringLiteral("ana@-aduana.test"), QStringLiteral("cotizaciones.local")},
                 {QStringLiteral("ana@aduana..test"), QStringLiteral("cotizaciones.local")},
                 {QStringLiteral("ana@aduana.test>\r\nBcc: x"), QStringLiteral("cotizaciones.local")}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.from.toStdString());
        const QString id = QString::fromLatin1(MailHeaders::messageId(c.from));
        // Only the end of the id is compared; its hex part is checked by the sending test.
        EXPECT_TRUE(id.endsWith(QLatin1Char('@') + c.domain + QLatin1Char('>'))) << id.toStdString();
    }
}

TEST_F(SmtpSenderTest, LineBreaksInSubjectAndNameStayInsideTheirHeader)
{
    SmtpPeer peer;
    // A CR/LF followed by a header line must reach the server as part of the same header value:
    // the Subject comes back whole, no Bcc header appears and the envelope keeps its single
    // recipient.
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

// Used as a Refusal change: the port becomes one where nothing listens.
void closePort(MailSettings &settings)
{
    settings.puerto = QString::number(SmtpPeer::closedPort());
}

void unknownHost(MailSettings &settings)
{
    // The .invalid top-level domain is reserved and never resolves.
    settings.host = QStringLiteral("servidor.invalid");
}

// One failing send: the destination, the login setting, an optional change to the settings, the
// server's size limit, and the phase and opening text the error must have.
struct Refusal
{
    const char *what;
    QString to;
    QString login;
    void (*change)(MailSettings &);  // null: the settings of the test's server
    int maxMessageBytes;             // of the server; 0: its default
    ESmtpError::Fase fase;
    QString start;  // of the error text; %1 stands for the server's host and port
};

class SmtpSenderRefusalTest : public MailTest, public ::testing::WithParamInterface<Refusal>
{
};

// The user reads what went wrong in Spanish first, the server's or libcurl's words after it.
TEST_P(SmtpSenderRefusalTest, NothingIsDeliveredAndTheUserIsToldWhyInSpanish)
{
    const Refusal &refusal = GetParam();
    SmtpPeer::Options options;
    options.maxMessageBytes = refusal.maxMessageBytes;
    SmtpPeer peer(options);
    MailSettings settings = settingsOf(peer, refusal.login);
    if (refusal.change != nullptr)
        refusal.change(settings);
    const QString text = refusalOf(SmtpSender(settings), messageTo(refusal.to), refusal.fase);
    // The placeholder becomes the host and port as they stand after the change, so ClosedPort
    // expects the closed port, not the server's.
    const QString start = QString(refusal.start).replace(
        QStringLiteral("%1"), settings.host + QLatin1Char(':') + settings.puerto);
    EXPECT_TRUE(text.startsWith(start)) << text.toStdString();
    // Whatever the failure, the server accepted no message.
    EXPECT_TRUE(peer.messages().isEmpty());
}

// TooLarge gives the server a 256-byte limit that the message exceeds, answered with 552;
// TlsRequiredButNotOffered sets login "1" against a server with no certificate, hence no STARTTLS.
INSTANTIATE_TEST_SUITE_P(
    Cases, SmtpSenderRefusalTest,
    ::testing::Values(
        Refusal{"RejectedRecipient", QStringLiteral("rechazado@acme.test"), QStringLiteral("0"),
                nullptr, 0, ESmtpError::Fase::Envio,
                QStringLiteral("El destinatario rechazado@acme.test no fue aceptado por el servidor "
                               "de correo %1. Detalle: 550 5.1.1 Buzon inexistente")},
        Refusal{"AddressWithLineBreak", QStringLiteral("a@acme.test\r\nRCPT TO:<b@acme.test>"),
                QStringLiteral("0"), nullptr, 0, ESmtpError::Fase::Envio,
                QStringLiteral("Dirección de correo no válida: ")},
        Refusal{"ClosedPort", QStringLiteral("cliente@acme.test"), QStringLiteral("0"), closePort,
                0, ESmtpError::Fase::Conexion,
                QStringLiteral("No se pudo conectar con el servidor de correo %1 (conexión "
                               "rechazada). Detalle: Failed to connect")},
        Refusal{"UnknownHost", QStringLiteral("cliente@acme.test"), QStringLiteral("0"), unknownHost,
                0, ESmtpError::Fase::Conexion,
                QStringLiteral("No se encontró el servidor de correo %1: el nombre no existe o no "
                               "hay conexión a la red. Detalle: ")},
        Refusal{"TooLarge", QStringLiteral("cliente@acme.test"), QStringLiteral("0"), nullptr, 256,
                ESmtpError::Fase::Envio,
                QStringLiteral("El mensaje es demasiado grande para el servidor de correo %1. "
                               "Detalle: 552")},
        Refusal{"TlsRequiredButNotOffered", QStringLiteral("cliente@acme.test"), QStringLiteral("1"),
                nullptr, 0, ESmtpError::Fase::Conexion,
                QStringLiteral("El servidor SMTP no ofrece STARTTLS")}),
    [](const auto &info) { return std::string(info.param.what); });

TEST_F(SmtpSenderTest, TlsSendsOnlyToACertificateTheInstallationTrusts)
{
    // The certificates are written into the fixture's temporary folder.
    const TestCertificates certificates(folder.path());
    SmtpPeer peer(encrypted(certificates));
    // Login "1" makes the sender require TLS.
    const SmtpSender sender(settingsOf(peer, QStringLiteral("1")));

    // The server's certificate comes from the test authority, which the installation does not
    // trust yet, so the encrypted connection is refused.
    const QString refused = refusalOf(sender, messageTo(QStringLiteral("cliente@acme.test")),
                                      ESmtpError::Fase::Conexion);
    EXPECT_TRUE(refused.startsWith(
        QStringLiteral("No se pudo establecer una conexión cifrada (TLS) con el servidor de correo "
                       "127.0.0.1:%1: su certificado no es de confianza o no corresponde a su "
                       "nombre. Detalle: ")
            .arg(peer.port())))
        << refused.toStdString();
    // The connection test fails for the same reason.
    EXPECT_FALSE(sender.pruebo_conexion());
    // The same sender, built before this value existed, now trusts the test authority and sends,
    // so it reads the setting when it connects, not when it is constructed.
    setInstallationValue(QStringLiteral("ExtraCaFile"), certificates.authorityFile());
    sender.envio(messageTo(QStringLiteral("cliente@acme.test")));
    EXPECT_TRUE(sender.pruebo_conexion());
    EXPECT_EQ(peer.messages().size(), 1);
}

TEST_F(SmtpSenderTest, TheConnectionTestSendsNothing)
{
    SmtpPeer peer;
    MailSettings closed = settingsOf(peer);
    // Differs from the server's settings only by its port.
    closed.puerto = QString::number(SmtpPeer::closedPort());

    EXPECT_TRUE(SmtpSender(settingsOf(peer)).pruebo_conexion());
    EXPECT_FALSE(SmtpSender(closed).pruebo_conexion());
    // Testing the connection delivered no message.
    EXPECT_TRUE(peer.messages().isEmpty());
}

TEST_F(SmtpSenderTest, StartTlsIsUsedWheneverOfferedAndCredentialsGoOnlyOverIt)
{
    const TestCertificates certificates(folder.path());
    setInstallationValue(QStringLiteral("ExtraCaFile"), certificates.authorityFile());
    SmtpPeer peer(offeringAuthentication(encrypted(certificates)));
    // Although TLS is not required, the offered STARTTLS must still be used for both messages.
    const MailSettings settings = settingsOf(peer);  // "Requiere login" unticked

    // Only the second message carries credentials, so exactly one login attempt is expected.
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
    // The password crossed an encrypted connection.
    EXPECT_TRUE(attempts.first().value(QStringLiteral("tls")).toBool());
}

TEST_F(SmtpSenderTest, RefusedCredentialsAreToldInSpanishWithTheServersAnswer)
{
    const TestCertificates certificates(folder.path());
    setInstallationValue(QStringLiteral("ExtraCaFile"), certificates.authorityFile());
    SmtpPeer::Options options = offeringAuthentication(encrypted(certificates));
    options.refusesLogins = true;
    SmtpPeer peer(options);

    const QString refused = refusalOf(SmtpSender(withCredentials(settingsOf(peer))),
                                      messageTo(QStringLiteral("cliente@acme.test")),
                                      ESmtpError::Fase::Envio);

    EXPECT_TRUE(refused.startsWith(QStringLiteral("El usuario o la contraseña no fueron aceptados "
                                                  "por el servidor de correo 127.0.0.1:%1. "
                                                  "Detalle: 535")
                                       .arg(peer.port())))
        << refused.toStdString();
    // The refused login is tried once and not repeated.
    EXPECT_EQ(peer.authentications().size(), 1);
    EXPECT_TRUE(peer.messages().isEmpty());
}

TEST_F(SmtpSenderTest, CredentialsAreNeverSentWhenTheServerOffersNoStartTls)
{
    // No certificate, so AUTH is offered without STARTTLS.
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
    // The connection test refuses these credentials too, before any login attempt.
    EXPECT_FALSE(SmtpSender(settings).pruebo_conexion());
    EXPECT_TRUE(peer.authentications().isEmpty());
    EXPECT_TRUE(peer.messages().isEmpty());

    // Without credentials the same plain server takes the message, unencrypted.
    SmtpSender(settingsOf(peer)).envio(messageTo(QStringLiteral("cliente@acme.test")));
    ASSERT_EQ(peer.messages().size(), 1);
    EXPECT_FALSE(peer.messages().first().value(QStringLiteral("tls")).toBool());
}

// The error comes once the limit passes, not at libcurl's own two minutes, and the client does
// not then wait as long again for the silent server to answer its QUIT.
TEST_F(SmtpSenderTest, AServerThatStopsAnsweringIsAnErrorOnceTheStallLimitPasses)
{
    // With a 3-second stall limit, an error after 6 seconds or more would mean the sender also
    // waited the full limit for the answer to QUIT.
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
    // The first case caps transfers at 4096 bytes; the second sets no cap and has the display
    // cancel every transfer.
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
    message.attachments = {
        {writeFile(QStringLiteral("grande.HTML"), QByteArray(8192, 'x')), QString(), "text/html"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        // The empty value in the second case leaves no size cap, so only the cancellation can stop
        // that send.
        setInstallationValue(QStringLiteral("NetworkMaxBytes"), c.maxBytes);
        // A new display for each case, so each records only its own single transfer description.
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
    // Neither the oversized nor the cancelled message reached the server.
    EXPECT_TRUE(peer.messages().isEmpty());
}
