// The quotation's document mailed as PDF beside the HTML, as the installation wants it.
#include "cotizaciones_globales.h"
#include "envio_cotizacion.h"
#include "mail_fixture.h"
#include "mensaje.h"
#include "pdf_leido.h"
#include "quotes_fixture.h"
#include "recording_message_sink.h"
#include "tcotizacion.h"
#include "tsecurity_user.h"

#include "settings_location.h"

#include <QDir>
#include <QJsonArray>
#include <QSettings>

namespace {

// One attachment as received: its file name, MIME type and decoded bytes.
struct Adjunto
{
    QString nombre;
    QString tipo;
    QByteArray contenido;
};

// Parts without a file name are inline bodies and are skipped. Base64 is decoded back to the bytes
// that were sent.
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

// Every test mails the approval request of the demo's first general quotation to a local SMTP peer
// and reads back the attachments of the last message.
class EnvioPdfTest : public QuotesTest
{
protected:
    void SetUp() override
    {
        QuotesTest::SetUp();
        usuario.setMail(QStringLiteral("ana@aduana.test"));
        // Saves mail settings aimed at the peer, which the sender reads when it sends.
        MailTest::settingsOf(peer).grabo();
        // The quotation must be loaded before any send, because the attachment names and PDF text
        // come from it.
        ASSERT_TRUE(Cotizacion->cargo(demoCodes(false).first()));
    }

    void TearDown() override
    {
        // Removes the installation switches written by instalacion so that they do not reach later
        // tests.
        QFile::remove(SettingsLocation::systemDirectory() + QStringLiteral("/cotizaciones.ini"));
        QuotesTest::TearDown();
    }

    static void instalacion(const QString &clave, const QString &valor)
    {
        // mkpath comes first because the directory may not exist. The temporary QSettings writes
        // the key under Instalacion when it is destroyed.
        QDir().mkpath(SettingsLocation::systemDirectory());
        QSettings(SettingsLocation::systemDirectory() + QStringLiteral("/cotizaciones.ini"),
                  QSettings::IniFormat)
            .setValue(QStringLiteral("Instalacion/") + clave, valor);
    }

    // The attachments of the approval request of the current general quotation.
    QList<Adjunto> envio()
    {
        const mensaje m{QStringLiteral("gerente@acme.test"), QStringLiteral("Gerente"), cuerpo};
        const EnvioCotizacion envio(EnvioCotizacion::Modo::General, usuario, [](const QString &) {});
        EXPECT_TRUE(envio.EnvioMensaje(
            qEnvironmentVariable("QM_SOURCE_DIR") + QStringLiteral("/templates"), m));
        // The peer keeps all messages, so the last one belongs to this send. An empty list means
        // nothing arrived.
        return peer.messages().isEmpty() ? QList<Adjunto>() : adjuntos_de(peer.messages().constLast());
    }

    SmtpPeer peer;
    TSecurityUser usuario;
    RecordingMessageSink mensajes;
    QTemporaryDir carpeta;
    // Runs after carpeta is constructed, because carpeta is declared first. It writes the body
    // file and keeps its path.
    QString cuerpo = [this] {
        const QString path = carpeta.filePath(QStringLiteral("cuerpo.html"));
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write("<html><body>Aprobación pendiente</body></html>");
        return path;
    }();
};

// The HTML and PDF share a base name made from the code and the cleaned name. The PDF must carry
// the PDF magic bytes, contain the quotation name and have A4 pages.
TEST_P(EnvioPdfTest, ThePdfIsAValidDocumentOfTheQuotationNamedAfterIt)
{
    const QList<Adjunto> adjuntos = envio();

    const QString base = QStringLiteral("Cotizacion-%1-IMPORTACION_MARITIMA_MONTEVIDEO_2026")
                             .arg(Cotizacion->codigo);
    ASSERT_EQ(nombres(adjuntos), (QStringList{base + QStringLiteral(".html"),
                                              base + QStringLiteral(".pdf")}));
    const Adjunto &pdf = adjuntos.at(1);
    EXPECT_EQ(pdf.tipo, QStringLiteral("application/pdf"));
    EXPECT_TRUE(pdf.contenido.startsWith("%PDF-"));
    const PdfLeido leido = PdfLeido::de_bytes(pdf.contenido);
    EXPECT_TRUE(leido.contiene(Cotizacion->nombre));
    EXPECT_TRUE(leido.tamano().endsWith(QStringLiteral("(A4)")));
    EXPECT_TRUE(mensajes.messages().isEmpty());
}

// "0" or "false" turns the HTML off. "no" in any case and with surrounding spaces turns the PDF
// off, while an empty PDF value keeps it. Both off gives no attachments.
TEST_P(EnvioPdfTest, TheInstallationTurnsEitherFormOff)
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
        for (const QString &nombre : nombres(envio()))
            extensiones << nombre.section(u'.', -1);
        EXPECT_EQ(extensiones, caso.extensiones);
    }
}

// A name with separators, dots, quotes and control characters gives safe attachment names, and
// the PDF is still made.
TEST_P(EnvioPdfTest, AHostileNameGivesSafeAttachmentNames)
{
    // The name has path separators, leading and trailing "..", quotes, a tab, CR LF, header-like
    // text and a control character.
    Cotizacion->nombre = QStringLiteral("../../etc/\"pass\twd\"\r\nX-Y: z\x01/..");

    const QList<Adjunto> adjuntos = envio();

    // The separators and leading and trailing dots are dropped, and each run of disallowed
    // characters becomes one underscore. The PDF is still produced.
    ASSERT_EQ(nombres(adjuntos),
              (QStringList{QStringLiteral("Cotizacion-%1-etc_pass_wd_X-Y_z.html").arg(Cotizacion->codigo),
                           QStringLiteral("Cotizacion-%1-etc_pass_wd_X-Y_z.pdf").arg(Cotizacion->codigo)}));
    EXPECT_TRUE(adjuntos.at(1).contenido.startsWith("%PDF-"));
}

// Only the SQLite engine is instantiated.
INSTANTIATE_TEST_SUITE_P(SQLite, EnvioPdfTest, ::testing::Values(Engine::SQLite), engineName);
