/*
 * Tests the mail sending window in notification mode against a local SMTP peer that records what
 * it receives. Each test writes an HTML body into a temporary folder, points the stored mail
 * settings at a port, adds rows with their tick, clicks "Enviar" and then reads each row's status
 * text and icon number, the errors the recording sink collected and the messages the peer took.
 * The cancel tests install a transfer display and let a `Cancelador` close its progress dialog by
 * button or by Escape while a peer that never answers holds the send.
 */
#include "dialogo_transferencia.h"
#include "mail_fixture.h"
#include "mail_settings.h"
#include "odbc_test_environment.h"
#include "recording_message_sink.h"
#include "smtp_peer.h"
#include "tenvio.h"
#include "tsecurity_user.h"

#include <QFile>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonObject>
#include <QApplication>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

// One row to add: the address and whether it is ticked for sending.
struct Fila
{
    QString mail;
    bool marcada;
};

// Cancels through the progress dialog as soon as it shows, keeping its text.
class Cancelador
{
public:
    explicit Cancelador(std::function<void(QProgressDialog &)> cancela) : cancela_(std::move(cancela))
    {
        QObject::connect(&reloj_, &QTimer::timeout, [this] { cancelo_si_se_ve(); });
        // Polling every 50 ms is needed because the progress dialog exists only while the send
        // runs inside the button's click.
        reloj_.start(50);
    }

    const QString &etiqueta() const { return etiqueta_; }

private:
    void cancelo_si_se_ve()
    {
        for (QWidget *ventana : QApplication::topLevelWidgets()) {
            auto *progreso = qobject_cast<QProgressDialog *>(ventana);
            if (progreso == nullptr || !progreso->isVisible())
                continue;
            // The label is kept before cancelling, so the test can tell which address was being
            // sent.
            etiqueta_ = progreso->labelText();
            cancela_(*progreso);
            // Once stopped, no later tick cancels again.
            reloj_.stop();
        }
    }

    std::function<void(QProgressDialog &)> cancela_;
    QTimer reloj_;
    QString etiqueta_;
};

void pulso_cancelar(QProgressDialog &dialogo)
{
    // Takes the first push button found under the progress dialog as its cancel button.
    dialogo.findChild<QPushButton *>()->click();
}

void pulso_escape(QProgressDialog &dialogo)
{
    // `reject` is what Escape runs on a `QDialog`.
    dialogo.reject();
}

}  // namespace

// The sending window in notification mode against a real SMTP server.
// The window's rows and their states; the quotation's document is not attached (the window has
// no current quotation here).
class TEnvioTest : public MailTest
{
protected:
    void SetUp() override
    {
        OdbcTestEnvironment::instance();
        setInstallationValue(QStringLiteral("AdjuntoHtml"), QStringLiteral("0"));
        setInstallationValue(QStringLiteral("AdjuntoPdf"), QStringLiteral("0"));
        usuario.setMail(QStringLiteral("ana@aduana.test"));
        usuario.setLongName(QStringLiteral("Ana Pérez"));
        // The window reads these stored settings when it sends, so a test can point it elsewhere
        // by calling this again before clicking.
        apunto_al_puerto(peer.port());
        // The body file is closed, and its contents written, when `file` goes out of scope at the
        // end of `SetUp`.
        QFile file(cuerpo);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<html><body>Cotización extendida</body></html>");
    }

    static void apunto_al_puerto(int puerto)
    {
        MailSettings settings;
        settings.host = QStringLiteral("127.0.0.1");
        settings.puerto = QString::number(puerto);
        // "0" is what the settings form saves with its login box unticked.
        settings.login = QStringLiteral("0");
        settings.grabo();
    }

    void muestro(const QList<Fila> &filas)
    {
        envio.notificacion = true;
        for (const Fila &fila : filas)
            envio.agrego({fila.mail, QStringLiteral("Sr. ") + fila.mail, cuerpo}, fila.marcada);
        envio.show();
    }

    QStringList estados() const
    {
        QStringList textos;
        for (int i = 0; i < envio.lista->topLevelItemCount(); ++i)
            textos << envio.lista->topLevelItem(i)->text(2) + QString::number(envio.icono(i));
        return textos;
    }

    SmtpPeer peer;
    TSecurityUser usuario;
    QTemporaryDir carpeta;
    // Declared after `carpeta` so the folder exists when its path is taken; member order sets
    // initialization order.
    QString cuerpo = carpeta.filePath(QStringLiteral("noti.html"));
    RecordingMessageSink mensajes;
    // Built from `usuario`, which is declared earlier and so outlives it.
    TEnvio envio{usuario, QString()};
};

TEST_F(TEnvioTest, ARejectedAddressStaysPendingWhileTheOthersAreSentAndTheWindowCloses)
{
    muestro({{QStringLiteral("uno@acme.test"), true},
             {QStringLiteral("rechazado@acme.test"), true},
             {QStringLiteral("tres@acme.test"), true}});

    // The whole pass runs inside the click, so the checks below see its outcome.
    envio.btnEnviar->click();

    EXPECT_EQ(estados(), (QStringList{QStringLiteral("Enviado1"), QStringLiteral("Pendiente0"),
                                      QStringLiteral("Enviado1")}));
    EXPECT_EQ(mensajes.texts(RecordingMessageSink::Kind::Error),
              QStringList{QStringLiteral("Error al enviar el mensaje: El destinatario "
                                         "rechazado@acme.test no fue aceptado por el servidor de "
                                         "correo 127.0.0.1:%1. Detalle: 550 5.1.1 Buzon inexistente")
                              .arg(peer.port())});
    const QList<QJsonObject> recibidos = peer.messages();
    // Only two messages arrived, and the second went to the third address, so the pass went on
    // after the rejection.
    ASSERT_EQ(recibidos.size(), 2);
    EXPECT_EQ(recibidos.at(1).value(QStringLiteral("rcpt_tos")).toArray(),
              QJsonArray{QStringLiteral("tres@acme.test")});
    EXPECT_EQ(envio.status->text(), QStringLiteral("Proceso Finalizado....."));
    EXPECT_FALSE(envio.isVisible());
}

TEST_F(TEnvioTest, AnUnreachableServerLeavesEveryTickedRowPendingAndSkipsTheOthers)
{
    apunto_al_puerto(SmtpPeer::closedPort());
    muestro({{QStringLiteral("uno@acme.test"), true},
             {QStringLiteral("dos@acme.test"), false},
             {QStringLiteral("tres@acme.test"), true}});

    envio.btnEnviar->click();

    EXPECT_EQ(estados(), (QStringList(3, QStringLiteral("Pendiente0"))));
    const QStringList errores = mensajes.texts(RecordingMessageSink::Kind::Error);
    // One error for each ticked row: two of the three; the unticked row is also pending but was
    // not tried.
    ASSERT_EQ(errores.size(), 2);
    for (const QString &error : errores)
        EXPECT_TRUE(error.startsWith(QStringLiteral("No se pudo conectar con el servidor de correo ")))
            << error.toStdString();
}

TEST_F(TEnvioTest, WithNoTickedRowNothingIsSentAndTheWindowStaysOpen)
{
    muestro({{QStringLiteral("uno@acme.test"), false}});

    envio.btnEnviar->click();

    EXPECT_TRUE(peer.messages().isEmpty());
    EXPECT_TRUE(envio.isVisible());
    EXPECT_EQ(envio.windowTitle(), QStringLiteral("Envío de mails"));
    EXPECT_EQ(envio.btnEnviar->text(), QStringLiteral("Enviar"));
    EXPECT_EQ(envio.status->text(), QString());
    EXPECT_EQ(envio.lista->topLevelItem(0)->text(0), QStringLiteral("Sr. uno@acme.test"));
    const QTreeWidgetItem *cabecera = envio.lista->headerItem();
    EXPECT_EQ((QStringList{cabecera->text(0), cabecera->text(1), cabecera->text(2)}),
              (QStringList{QStringLiteral("Nombre"), QStringLiteral("Mail"), QStringLiteral("Status")}));
}

class TEnvioCancelTest : public TEnvioTest,
                         public ::testing::WithParamInterface<void (*)(QProgressDialog &)>
{
};

TEST_P(TEnvioCancelTest, CancellingTheProgressDialogEndsThePassWithNothingSent)
{
    // The peer goes silent after its greeting, so the first send stays in progress until the
    // progress dialog is cancelled.
    SmtpPeer::Options sin_respuesta;
    sin_respuesta.stallsAfterGreeting = true;
    SmtpPeer mudo(sin_respuesta);
    apunto_al_puerto(mudo.port());
    DialogoTransferencia dialogo;
    // `install` returns the display it replaces, which is put back after the click so later tests
    // use it.
    TransferDisplay *anterior = TransferDisplay::install(&dialogo);
    const Cancelador cancelador(GetParam());
    muestro({{QStringLiteral("uno@acme.test"), true}, {QStringLiteral("dos@acme.test"), true}});

    envio.btnEnviar->click();
    TransferDisplay::install(anterior);

    EXPECT_EQ(cancelador.etiqueta(), QStringLiteral("Enviando el mensaje a uno@acme.test"));
    // Both rows stay pending: cancelling ends the whole pass, so the second address is never tried
    // and the window stays open.
    EXPECT_EQ(estados(), (QStringList(2, QStringLiteral("Pendiente0"))));
    EXPECT_EQ(mensajes.texts(RecordingMessageSink::Kind::Error),
              QStringList{QStringLiteral("Transferencia cancelada por el usuario")});
    EXPECT_TRUE(mudo.messages().isEmpty());
    EXPECT_TRUE(envio.isVisible());
}

// Runs the cancel test once with the dialog's cancel button and once with Escape.
INSTANTIATE_TEST_SUITE_P(ByButtonAndByEscape, TEnvioCancelTest,
                         ::testing::Values(&pulso_cancelar, &pulso_escape));
