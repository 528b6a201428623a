/*
 * These tests drive EnvioCotizacion against a local SMTP peer that records each message as JSON.
 * They check the subject and attachment of each mode, how failures are reported, the trimming of
 * addresses, the installation switches for the HTML and PDF attachments, and the file names made
 * from quotation names. SetUp saves mail settings aimed at the peer, and EnvioCotizacion reads
 * them when it sends. TearDown removes the installation file that instalacion writes. Each call to
 * envio builds a new sender, and the tests inspect the last message the peer holds.
 */
#include "cotizaciones_globales.h"
#include "envio_cotizacion.h"
#include "mail_fixture.h"
#include "mensaje.h"
#include "pdf_leido.h"
#include "quotes_fixture.h"
#include "recording_message_sink.h"
#include "tcoti_cliente.h"
#include "tcotizacion.h"
#include "settings_location.h"
#include "tsecurity_user.h"

#include <QDir>
#include <QJsonArray>
#include <QSettings>

namespace {

// If QM_SOURCE_DIR is unset, this yields "/templates".
QString plantillas()
{
    return qEnvironmentVariable("QM_SOURCE_DIR") + QStringLiteral("/templates");
}

// The file name the attachment was sent under; empty when there is none.
QString nombre_del_adjunto(const QJsonObject &recibido)
{
    for (const QJsonValue &parte : recibido.value(QStringLiteral("parts")).toArray()) {
        const QString nombre = parte.toObject().value(QStringLiteral("filename")).toString();
        if (!nombre.isEmpty())
            return nombre;
    }
    return QString();
}

struct Adjunto
{
    QString nombre;
    QString tipo;
    QByteArray contenido;
};

// Only parts with a file name count as attachments. Their base64 text is decoded back to the bytes
// that were sent, and inline parts are left out.
QList<Adjunto> adjuntos_de(const QJsonObject &recibido)
{
    QList<Adjunto> adjuntos;
    for (const QJsonValue &valor : recibido.value(QStringLiteral("parts")).toArray()) {
        const QJsonObject parte = valor.toObject();
        const QString nombre = parte.value(QStringLiteral("filename")).toString();
        if (!nombre.isEmpty())
            adjuntos << Adjunto{nombre, parte.value(QStringLiteral("type")).toString(),
                                QByteArray::fromBase64(
                                    parte.value(QStringLiteral("base64")).toString().toLatin1())};
    }
    return adjuntos;
}

QStringList nombres(const QList<Adjunto> &adjuntos)
{
    QStringList lista;
    for (const Adjunto &adjunto : adjuntos)
        lista << adjunto.nombre;
    return lista;
}

}  // namespace

// The approval requests and notices of the demo quotations, mailed to a real server, the
// quotation's document attached as HTML and PDF as the installation wants it.
class EnvioCotizacionTest : public QuotesTest
{
protected:
    void SetUp() override
    {
        QuotesTest::SetUp();
        // The user's mail is the sender address.
        usuario.setMail(QStringLiteral("ana@aduana.test"));
        usuario.setLongName(QStringLiteral("Ana Pérez"));
        MailSettings settings;
        settings.host = QStringLiteral("127.0.0.1");
        settings.puerto = QString::number(peer.port());
        settings.login = QStringLiteral("0");
        // Saved so that the sender, built later inside envio, reads these settings.
        settings.grabo();
    }

    void TearDown() override
    {
        // Removes the installation file so that switches set by one test do not reach the next.
        QFile::remove(SettingsLocation::systemDirectory() + QStringLiteral("/cotizaciones.ini"));
        QuotesTest::TearDown();
    }

    static void instalacion(const QString &clave, const QString &valor)
    {
        // The directory may not exist yet. The temporary QSettings writes the value when it is
        // destroyed at the end of the statement, under the Instalacion group.
        QDir().mkpath(SettingsLocation::systemDirectory());
        QSettings(SettingsLocation::systemDirectory() + QStringLiteral("/cotizaciones.ini"),
                  QSettings::IniFormat)
            .setValue(QStringLiteral("Instalacion/") + clave, valor);
    }

    // The attachments of the approval request of the demo's first general quotation.
    QList<Adjunto> adjuntos_del_pedido()
    {
        // EXPECT rather than ASSERT, because this helper returns a value. The peer keeps every
        // message, so the last one is this request, and nothing received gives an empty list.
        EXPECT_TRUE(envio(EnvioCotizacion::Modo::General, plantillas()));
        return peer.messages().isEmpty() ? QList<Adjunto>() : adjuntos_de(peer.messages().constLast());
    }

    // Sends to one recipient in the mode; the progress texts go to estados.
    bool envio(EnvioCotizacion::Modo modo, const QString &dirhtml)
    {
        const mensaje m{QStringLiteral("gerente@acme.test"), QStringLiteral("Gerente"), cuerpo};
        // The progress texts are appended to estados, which grows across every send in a test.
        const EnvioCotizacion envio(modo, usuario, [this](const QString &texto) { estados << texto; });
        return envio.EnvioMensaje(dirhtml, m);
    }

    SmtpPeer peer;
    TSecurityUser usuario;
    RecordingMessageSink mensajes;
    QStringList estados;
    QTemporaryDir carpeta;
    // Initialised after carpeta because carpeta is declared first, so the temporary folder exists
    // when the body file is written. The member holds the file's path, not its contents.
    QString cuerpo = [this] {
        const QString path = carpeta.filePath(QStringLiteral("cuerpo.html"));
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write("<html><body>Aprobación pendiente</body></html>");
        return path;
    }();
};

// Each mode has its own subject. General uses the quotation name, Particular uses the client and
// name, and Notificacion has a fixed subject. The inline HTML is the body file as written. The
// attached HTML contains the escaped name, and its file name drops accents and punctuation: "Año
// 2026: ¡cañería!" gives "Ano_2026_caneria".
TEST_P(EnvioCotizacionTest, EachModeHasItsSubjectAndAttachment)
{
    ASSERT_TRUE(Cotizacion->cargo(demoCodes(false).first()));
    ASSERT_TRUE(CotiCliente->cargo(demoCodes(true).first()));
    Cotizacion->nombre = QStringLiteral("IMPORTACIÓN MARÍTIMA / MONTEVIDEO 2026");
    CotiCliente->nombre = QStringLiteral("Año 2026: ¡cañería!");
    struct Caso
    {
        EnvioCotizacion::Modo modo;
        QString asunto;
        QString en_el_adjunto;
        QString nombre_adjunto;
    };
    const QList<Caso> casos{
        {EnvioCotizacion::Modo::General, QStringLiteral("Cotización - ") + Cotizacion->nombre,
         Cotizacion->nombre.toHtmlEscaped(),
         QStringLiteral("Cotizacion-%1-IMPORTACION_MARITIMA_MONTEVIDEO_2026.html")
             .arg(Cotizacion->codigo)},
        {EnvioCotizacion::Modo::Particular,
         QStringLiteral("Cotización - ") + CotiCliente->cliente + QStringLiteral(" - ") + CotiCliente->nombre,
         CotiCliente->cliente.toHtmlEscaped(),
         QStringLiteral("Cotizacion-%1-Ano_2026_caneria.html").arg(CotiCliente->codigo)},
        {EnvioCotizacion::Modo::Notificacion, QStringLiteral("Notificacion Cotizacion"),
         Cotizacion->nombre.toHtmlEscaped(),
         QStringLiteral("Cotizacion-%1-IMPORTACION_MARITIMA_MONTEVIDEO_2026.html")
             .arg(Cotizacion->codigo)}};
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.asunto.toStdString());
        EXPECT_TRUE(envio(caso.modo, plantillas()));
        const QJsonObject recibido = peer.messages().constLast();
        EXPECT_EQ(recibido.value(QStringLiteral("headers")).toObject().value(QStringLiteral("Subject")),
                  caso.asunto);
        EXPECT_EQ(MailTest::partBody(recibido, QStringLiteral("text/html"), false),
                  QStringLiteral("<html><body>Aprobación pendiente</body></html>"));
        const QString adjunto = MailTest::partBody(recibido, QStringLiteral("text/html"), true);
        EXPECT_TRUE(adjunto.contains(caso.en_el_adjunto));
        EXPECT_EQ(nombre_del_adjunto(recibido), caso.nombre_adjunto);
    }
    // One message per mode. The first three progress texts come from the first send: building,
    // sending, finished.
    EXPECT_EQ(peer.messages().size(), 3);
    EXPECT_EQ(estados.mid(0, 3), (QStringList{QStringLiteral("Armando mensaje....."),
                                             QStringLiteral("Enviando mensaje....."),
                                             QStringLiteral("Proceso Finalizado.....")}));
    // A successful send puts nothing in the user message sink.
    EXPECT_TRUE(mensajes.messages().isEmpty());
}

// The first send fails on connecting to a closed port, and the second on a sender with no "@".
// Each failure gives one error in the sink naming its phase, envio returns false, and nothing
// reaches the peer.
TEST_P(EnvioCotizacionTest, FailuresAreShownWithTheirPhaseAndCountAsNotSent)
{
    // Reads back the saved settings and changes only the port, so the host and login stay as SetUp
    // left them.
    MailSettings settings = MailSettings::leo();
    const int cerrado = SmtpPeer::closedPort();
    settings.puerto = QString::number(cerrado);
    settings.grabo();
    EXPECT_FALSE(envio(EnvioCotizacion::Modo::Notificacion, plantillas()));
    settings.puerto = QString::number(peer.port());
    settings.grabo();
    usuario.setMail(QStringLiteral("sin arroba"));
    EXPECT_FALSE(envio(EnvioCotizacion::Modo::Notificacion, plantillas()));

    const QStringList errores = mensajes.texts(RecordingMessageSink::Kind::Error);
    ASSERT_EQ(errores.size(), 2);
    EXPECT_TRUE(errores.at(0).startsWith(
        QStringLiteral("No se pudo conectar con el servidor de correo 127.0.0.1:%1 (conexión "
                       "rechazada). Detalle: ")
            .arg(cerrado)))
        << errores.at(0).toStdString();
    EXPECT_EQ(errores.at(1),
              QStringLiteral("Error al enviar el mensaje: Dirección de correo no válida: sin arroba"));
    EXPECT_TRUE(peer.messages().isEmpty());
}

TEST_P(EnvioCotizacionTest, AddressesAreTrimmed)
{
    // Surrounding spaces and tabs on the sender and recipient must be removed before they reach
    // the SMTP envelope.
    usuario.setMail(QStringLiteral("  ana@aduana.test\t"));
    const mensaje m{QStringLiteral(" gerente@acme.test "), QStringLiteral("Gerente"), cuerpo};
    const EnvioCotizacion envio(EnvioCotizacion::Modo::Notificacion, usuario,
                                [](const QString &) {});

    EXPECT_TRUE(envio.EnvioMensaje(plantillas(), m));

    ASSERT_EQ(peer.messages().size(), 1);
    const QJsonObject recibido = peer.messages().first();
    EXPECT_EQ(recibido.value(QStringLiteral("mail_from")).toString(), QStringLiteral("ana@aduana.test"));
    EXPECT_EQ(recibido.value(QStringLiteral("rcpt_tos")).toArray(),
              QJsonArray{QStringLiteral("gerente@acme.test")});
}

TEST_P(EnvioCotizacionTest, ThePdfIsAValidDocumentOfTheQuotationNamedAfterIt)
{
    ASSERT_TRUE(Cotizacion->cargo(demoCodes(false).first()));
    const QList<Adjunto> adjuntos = adjuntos_del_pedido();

    const QString base = QStringLiteral("Cotizacion-%1-IMPORTACION_MARITIMA_MONTEVIDEO_2026")
                             .arg(Cotizacion->codigo);
    // The HTML attachment comes before the PDF, and both share the base name.
    ASSERT_EQ(nombres(adjuntos), (QStringList{base + QStringLiteral(".html"),
                                              base + QStringLiteral(".pdf")}));
    const Adjunto &pdf = adjuntos.at(1);
    EXPECT_EQ(pdf.tipo, QStringLiteral("application/pdf"));
    EXPECT_TRUE(pdf.contenido.startsWith("%PDF-"));
    const PdfLeido leido = PdfLeido::de_bytes(pdf.contenido);
    EXPECT_TRUE(leido.contiene(Cotizacion->nombre));
    // PdfLeido reads the page size, and it must be A4.
    EXPECT_TRUE(leido.tamano().endsWith(QStringLiteral("(A4)")));
    EXPECT_TRUE(mensajes.messages().isEmpty());
}

// AdjuntoHtml "0" or "false" turns the HTML off. AdjuntoPdf "no" or " NO " turns the PDF off, so
// case and surrounding spaces are ignored, while an empty value keeps it. "si" and "1" keep either
// form, and with both off the request has no attachments.
TEST_P(EnvioCotizacionTest, TheInstallationTurnsEitherFormOff)
{
    const struct
    {
        QString html;
        QString pdf;
        QStringList extensiones;
    } casos[] = {
        {QStringLiteral("0"), QString(), {QStringLiteral("pdf")}},
        {QStringLiteral("1"), QStringLiteral("no"), {QStringLiteral("html")}},
        {QStringLiteral("false"), QStringLiteral(" NO "), {}},
        {QStringLiteral("si"), QStringLiteral("1"), {QStringLiteral("html"), QStringLiteral("pdf")}},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE((caso.html + u'/' + caso.pdf).toStdString());
        instalacion(QStringLiteral("AdjuntoHtml"), caso.html);
        instalacion(QStringLiteral("AdjuntoPdf"), caso.pdf);
        QStringList extensiones;
        // The extension is the text after the last dot.
        for (const QString &nombre : nombres(adjuntos_del_pedido()))
            extensiones << nombre.section(u'.', -1);
        EXPECT_EQ(extensiones, caso.extensiones);
    }
}

// A name with separators, dots, quotes and control characters gives safe attachment names, and
// the PDF is still made.
TEST_P(EnvioCotizacionTest, AHostileNameGivesSafeAttachmentNames)
{
    ASSERT_TRUE(Cotizacion->cargo(demoCodes(false).first()));
    // The name has path separators, leading and trailing "..", quotes, a tab, CR LF, header-like
    // text and a control character.
    Cotizacion->nombre = QStringLiteral("../../etc/\"pass\twd\"\r\nX-Y: z\x01/..");

    const QList<Adjunto> adjuntos = adjuntos_del_pedido();

    // The leading "../../" and trailing "/.." are dropped. Each run of other characters that are
    // not allowed becomes one underscore, and the hyphen is kept.
    ASSERT_EQ(nombres(adjuntos),
              (QStringList{QStringLiteral("Cotizacion-%1-etc_pass_wd_X-Y_z.html").arg(Cotizacion->codigo),
                           QStringLiteral("Cotizacion-%1-etc_pass_wd_X-Y_z.pdf").arg(Cotizacion->codigo)}));
    EXPECT_TRUE(adjuntos.at(1).contenido.startsWith("%PDF-"));
}

// Names typed by users, hostile ones too, become a safe file name of bounded length.
TEST(NombreAdjuntoTest, CodeAndNameInSafeCharactersOnly)
{
    // Accents are dropped, a double space becomes one underscore, and "--" is kept. The dot in
    // "b.exe" becomes an underscore. A name with no usable characters, or an empty one, leaves
    // only the code. The name part is cut to 60 characters: 59 A plus " B" becomes 59 A plus "_"
    // after the cut, and the trailing underscore is removed.
    const struct
    {
        QString nombre;
        QString archivo;
    } casos[] = {
        {QStringLiteral("IMPORTACION MARITIMA MONTEVIDEO 2026"),
         QStringLiteral("Cotizacion-12-IMPORTACION_MARITIMA_MONTEVIDEO_2026.html")},
        {QStringLiteral("Exportación  aérea -- ñandú"),
         QStringLiteral("Cotizacion-12-Exportacion_aerea_--_nandu.html")},
        {QStringLiteral("../../etc/passwd"), QStringLiteral("Cotizacion-12-etc_passwd.html")},
        {QStringLiteral("a\r\nContent-Type: x\"; filename=\"b.exe"),
         QStringLiteral("Cotizacion-12-a_Content-Type_x_filename_b_exe.html")},
        {QStringLiteral("Москва 東京 😀"), QStringLiteral("Cotizacion-12.html")},
        {QString(), QStringLiteral("Cotizacion-12.html")},
        {QString(200, u'A'), QStringLiteral("Cotizacion-12-") + QString(60, u'A') + QStringLiteral(".html")},
        {QString(59, u'A') + QStringLiteral(" B"),
         QStringLiteral("Cotizacion-12-") + QString(59, u'A') + QStringLiteral(".html")},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.nombre.toStdString());
        EXPECT_EQ(EnvioCotizacion::nombre_adjunto(12, caso.nombre), caso.archivo);
    }
}

// Only the SQLite engine is instantiated.
INSTANTIATE_TEST_SUITE_P(SQLite, EnvioCotizacionTest, ::testing::Values(Engine::SQLite), engineName);
