/*
 * Tests the settings dialog: accepted values are stored through `MailSettings` as typed and shown
 * again when a fresh dialog loads them, and the connection test button reports what it reached
 * through the recording message sink.
 */
#include "mail_settings.h"
#include "odbc_test_environment.h"
#include "recording_message_sink.h"
#include "smtp_peer.h"
#include "tfrm_confi.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

#include <gtest/gtest.h>

class TfrmConfiTest : public ::testing::Test
{
protected:
    void SetUp() override { OdbcTestEnvironment::instance(); }

    // Collects the information and error messages the form shows, instead of showing them.
    RecordingMessageSink mensajes;
};

TEST_F(TfrmConfiTest, AcceptedValuesAreSavedAsTypedAndShownOnReopening)
{
    MailSettings viejo;
    viejo.host = QStringLiteral("viejo");
    viejo.login = QStringLiteral("1");
    // Login is stored as "1" so the form opens with its box ticked and the test can see that
    // unticking it saves "0".
    viejo.grabo();
    TfrmConfi form;
    form.cargoForm();
    EXPECT_TRUE(form.chkLogin->isChecked());
    form.txtHost->setText(QStringLiteral("smtp.aduana.test"));
    form.txtUsuario->setText(QStringLiteral("ana"));
    form.txtPassword->setText(QStringLiteral("secreta ñ"));
    // Not a number, yet it must be saved and shown again as typed: accepting does not check the
    // port.
    form.txtPuerto->setText(QStringLiteral("no es un puerto"));
    form.chkLogin->setChecked(false);
    form.txtCopia->setText(QStringLiteral("copia@aduana.test"));
    form.txtDirHtml->setText(QStringLiteral("/srv/html"));
    form.txtRemitente->setText(QStringLiteral("cotizaciones@aduana.test"));
    form.BitBtn1->click();

    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(MailSettings::leo().login, QStringLiteral("0"));
    TfrmConfi reabierto;
    reabierto.cargoForm();
    // Same order as the expected texts below.
    const QList<QLineEdit *> edits{reabierto.txtHost,     reabierto.txtUsuario,
                                   reabierto.txtPassword, reabierto.txtPuerto,
                                   reabierto.txtCopia,    reabierto.txtDirHtml,
                                   reabierto.txtRemitente};
    QStringList textos;
    for (const QLineEdit *edit : edits)
        textos << edit->text();
    EXPECT_EQ(textos, (QStringList{QStringLiteral("smtp.aduana.test"), QStringLiteral("ana"),
                                   QStringLiteral("secreta ñ"), QStringLiteral("no es un puerto"),
                                   QStringLiteral("copia@aduana.test"), QStringLiteral("/srv/html"),
                                   QStringLiteral("cotizaciones@aduana.test")}));
    EXPECT_EQ(MailSettings::leo().remitente, QStringLiteral("cotizaciones@aduana.test"));
    // The mail tab must use a form layout for its label lookup; if it does not, the test stops
    // here instead of dereferencing null.
    const auto *pagina = qobject_cast<QFormLayout *>(reabierto.tabMail->layout());
    ASSERT_NE(pagina, nullptr);
    const auto *rotulo = qobject_cast<QLabel *>(pagina->labelForField(reabierto.txtRemitente));
    ASSERT_NE(rotulo, nullptr);
    EXPECT_EQ(rotulo->text(), QStringLiteral("Remitente: "));
    EXPECT_FALSE(reabierto.chkLogin->isChecked());
    EXPECT_EQ(reabierto.txtPassword->echoMode(), QLineEdit::Password);
    EXPECT_EQ(reabierto.windowTitle(), QStringLiteral("Configuración"));
    EXPECT_EQ(reabierto.PageControl1->tabText(0), QStringLiteral("E-Mail"));
}

TEST_F(TfrmConfiTest, TheConnectionTestReportsWhatItReached)
{
    SmtpPeer peer;
    struct Caso
    {
        QString puerto;
        RecordingMessageSink::Kind tipo;
        QString texto;
    };
    // A listening peer gives "Conectado ok", a closed port "NO Conectado", both as information,
    // and a port that is not an integer gives an error.
    const QList<Caso> casos{
        {QString::number(peer.port()), RecordingMessageSink::Kind::Information, QStringLiteral("Conectado ok")},
        {QString::number(SmtpPeer::closedPort()), RecordingMessageSink::Kind::Information,
         QStringLiteral("NO Conectado")},
        {QStringLiteral("abc"), RecordingMessageSink::Kind::Error,
         QStringLiteral("\"abc\" no es un número entero válido")}};
    TfrmConfi form;
    form.txtHost->setText(QStringLiteral("127.0.0.1"));
    // The same form is reused; clearing the sink in each case leaves only that case's message to
    // compare.
    for (const Caso &caso : casos) {
        mensajes.clear();
        form.txtPuerto->setText(caso.puerto);
        form.SpeedButton1->click();
        EXPECT_EQ(mensajes.messages(), (QList<RecordingMessageSink::Message>{{caso.tipo, caso.texto}}));
    }
    // The connection test only connects: the peer received no message.
    EXPECT_TRUE(peer.messages().isEmpty());
}
