// The approval request of a quotation mailed to the managers, recorded only when every manager
// got it.
#include "cotizaciones_globales.h"
#include "aviso_prorroga.h"
#include "mail_fixture.h"
#include "mail_settings.h"
#include "pedido_aprobacion.h"
#include "quotes_fixture.h"
#include "recording_message_sink.h"
#include "settings_location.h"
#include "smtp_peer.h"
#include "tenvio.h"
#include "token_respuesta.h"
#include "tsecurity_user.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSettings>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>

namespace {

// At least 32 characters, the length the refusal message asks for; the tests also verify the
// mailed links against it.
const QString kSecreto = QStringLiteral("secreto-de-los-enlaces-de-la-prueba-32-bytes-o-mas");

constexpr int kCoti = 3;  // a demo general quotation in state 0

// Adds an SMTP peer that collects the mail, the installation's link secret and a sending user with
// id 1.
class ApprovalRequestTest : public SecuredQuotesTest
{
protected:
    void SetUp() override
    {
        SecuredQuotesTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // Saves mail settings that point at the peer, so every sending in the test reaches it.
        MailTest::settingsOf(peer).grabo();
        secreto_de_enlaces(kSecreto);
        // The id shows up as usuario "1" in the log row of group 1.
        usuario.setId(1);
        usuario.setLongName(QStringLiteral("Martín Rodríguez"));
        usuario.setMail(QStringLiteral("mrodriguez@despachosdelplata.example"));
    }

    // Sends the request, unticking the given rows of the sending window before "Enviar".
    bool envio(const QList<int> &sin_marcar)
    {
        // The sending window is modal and blocks inside envio; a zero timer fires once its event
        // loop runs, so the lambda acts on that window. ASSERT_NE returns only from the lambda.
        QTimer::singleShot(0, [sin_marcar] {
            auto *ventana = qobject_cast<TEnvio *>(QApplication::activeModalWidget());
            ASSERT_NE(ventana, nullptr);
            // Indexes are rows of the window's list; an unticked row is left out of the sending.
            for (int fila : sin_marcar)
                ventana->lista->topLevelItem(fila)->setCheckState(0, Qt::Unchecked);
            ventana->btnEnviarClick();
        });
        const QString plantillas = QString::fromLocal8Bit(qgetenv("QM_SOURCE_DIR")) + "/templates";
        // False means the request was not recorded.
        return PedidoAprobacion(usuario, plantillas).envio(kCoti, false);
    }

    QStringList storedLog()
    {
        QStringList filas;
        auto q = query();
        // Five columns joined by "|", ordered by grupo so that row 0 is group 1.
        q->SQL << QStringLiteral("select grupo, estado, usuario, tipo, fecha from COTI0002 "
                                 "where CodCoti = %1 order by grupo").arg(kCoti);
        for (q->setActive(true); !q->Eof(); q->Next()) {
            QStringList campos;
            for (int i = 0; i < 5; ++i)
                campos << q->Fields(i).AsString();
            filas << campos.join(QLatin1Char('|'));
        }
        return filas;
    }

    static void secreto_de_enlaces(const QString &secreto)
    {
        // The system folder may not exist yet, so it is created before QSettings writes into it.
        QDir().mkpath(SettingsLocation::systemDirectory());
        QSettings instalacion(SettingsLocation::systemDirectory() + QStringLiteral("/cotizaciones.ini"),
                              QSettings::IniFormat);
        // The QSettings object goes out of scope here and saves the value before the next request
        // reads it.
        instalacion.setValue(QStringLiteral("Instalacion/RespuestasSecreto"), secreto);
    }

    // The literal 3 is kCoti.
    QString estado() { return firstValue(QStringLiteral("select estado from COTI0001 where codigo = 3")); }

    SmtpPeer peer;
    TSecurityUser usuario;
    RecordingMessageSink mensajes;
};

TEST_P(ApprovalRequestTest, EveryManagerSentRecordsTheRequestAndPutsTheQuotationPending)
{
    // The log stores minutes only, so the recorded fecha must equal the minute read before or the
    // one after, in case a minute ends during the sending.
    const QString antes = TDateTime::now().format(QStringLiteral("yyyyMMddHHnn"));
    EXPECT_TRUE(envio({}));
    const QString despues = TDateTime::now().format(QStringLiteral("yyyyMMddHHnn"));
    EXPECT_EQ(mensajes.texts(RecordingMessageSink::Kind::Information),
              QStringList{"Pedido de aprobación registrado: se envió a 2 gerentes. La cotización "
                          "quedó PENDIENTE DE RESPUESTA."});

    EXPECT_EQ(peer.messages().size(), 2);
    EXPECT_EQ(estado(), QStringLiteral("1"));
    const QStringList log = storedLog();
    ASSERT_EQ(log.size(), 2);
    const QString fecha = log.at(0).section(QLatin1Char('|'), 4);
    EXPECT_TRUE(fecha == antes || fecha == despues) << fecha.toStdString();
    // Group 1 is recorded with estado 2, usuario 1 and tipo A, while the group 2 row keeps its
    // unanswered values.
    EXPECT_EQ(log.at(0).section(QLatin1Char('|'), 0, 3), QStringLiteral("1|2|1|A"));
    EXPECT_EQ(log.at(1), QStringLiteral("2|1|-1||189912300000"));

    // Each manager's page links to the answer service for this very request.
    QList<int> gerentes;
    for (const QJsonObject &recibido : peer.messages()) {
        const QString html = MailTest::partBody(recibido, QStringLiteral("text/html"), false);
        // The token is the t parameter of the link whose d parameter is A; in the HTML the & is
        // escaped as &amp;.
        const auto enlace = QRegularExpression(QStringLiteral("t=([A-Za-z0-9_.-]+)&amp;d=A\"")).match(html);
        ASSERT_TRUE(enlace.hasMatch()) << html.toStdString();
        TokenRespuesta::Datos datos;
        // Verified with the same secret at the current time; datos is filled with the quotation
        // code, the request's timestamp and the manager's user id.
        EXPECT_EQ(TokenRespuesta(kSecreto.toUtf8(), 30)
                      .verifico(enlace.captured(1), QDateTime::currentSecsSinceEpoch(), datos),
                  TokenRespuesta::Falla::Ninguna);
        EXPECT_EQ(datos.codigo, kCoti);
        // The request timestamp in the link equals the logged fecha, tying each link to this
        // request.
        EXPECT_EQ(datos.pedido, fecha);
        gerentes << datos.usuario;
    }
    // Sorted because the test does not fix the order of the mails.
    std::sort(gerentes.begin(), gerentes.end());
    EXPECT_EQ(gerentes, (QList<int>{3, 4}));
}

TEST_P(ApprovalRequestTest, WithoutTheSecretOfTheLinksNothingIsSentOrRecorded)
{
    const QStringList log = storedLog();
    // "corto" is under 32 characters and counts as no secret; the request fails before any window
    // opens, so no timer is set.
    secreto_de_enlaces(QStringLiteral("corto"));
    EXPECT_FALSE(PedidoAprobacion(usuario, QString()).envio(kCoti, false));
    EXPECT_EQ(mensajes.texts(RecordingMessageSink::Kind::Error),
              QStringList{"No se puede pedir la aprobación: falta el secreto de los enlaces de "
                          "respuesta (RespuestasSecreto, 32 caracteres o más) en la configuración "
                          "de la instalación."});
    EXPECT_TRUE(peer.messages().isEmpty());
    EXPECT_EQ(estado(), QStringLiteral("0"));
    // The log equals the snapshot taken before the call.
    EXPECT_EQ(storedLog(), log);
}

TEST_P(ApprovalRequestTest, AManagerLeftOutKeepsStateAndLog)
{
    const QStringList log = storedLog();
    // Unticking row 1 sends one mail, and because one manager was left out nothing is recorded.
    EXPECT_FALSE(envio({1}));
    EXPECT_EQ(peer.messages().size(), 1);
    EXPECT_EQ(mensajes.texts(RecordingMessageSink::Kind::Error),
              QStringList{"No se registró el pedido de aprobación: no se envió a Ana Sosa. La "
                          "cotización sigue en su estado anterior."});
    EXPECT_EQ(estado(), QStringLiteral("0"));
    EXPECT_EQ(storedLog(), log);
}

TEST_P(ApprovalRequestTest, AManagementWithoutMembersIsRefusedAndNothingRecorded)
{
    const QStringList log = storedLog();
    // Empties the "Gerencia" group, so the sending window opens with no rows.
    run({"delete from SEG_GRUPO_USER where id_grupo = (select id from SEG_GRUPOS where nombre = 'Gerencia')"});
    QTimer cierre;  // ends with the test: it must not close the next test's window
    cierre.setSingleShot(true);
    QObject::connect(&cierre, &QTimer::timeout, [] {
        if (QWidget *ventana = QApplication::activeModalWidget())
            ventana->close();  // an empty sending window, closed by the user
    });
    // A zero interval makes it fire inside the modal loop that envio starts.
    cierre.start(0);
    EXPECT_FALSE(PedidoAprobacion(usuario, QString()).envio(kCoti, false));
    EXPECT_EQ(mensajes.texts(RecordingMessageSink::Kind::Error),
              QStringList{"No se puede pedir la aprobación: el grupo \"Gerencia\" no tiene "
                          "miembros. No se registró el pedido."});
    EXPECT_TRUE(peer.messages().isEmpty());
    EXPECT_EQ(estado(), QStringLiteral("0"));
    EXPECT_EQ(storedLog(), log);
}

TEST_P(ApprovalRequestTest, AUserWithoutAddressSendsFromTheMailSettingsSender)
{
    const QStringList log = storedLog();
    // With no user address and no sender in the mail settings, each of the two mails fails with
    // the same error, then a summary names both managers.
    usuario.setMail(QString());
    EXPECT_FALSE(envio({}));
    const QString falta = QStringLiteral(
        "Error al enviar el mensaje: Falta la dirección de correo del remitente: el usuario no "
        "tiene una y la configuración de correo no indica un Remitente");
    EXPECT_EQ(mensajes.texts(RecordingMessageSink::Kind::Error),
              (QStringList{falta, falta,
                           "No se registró el pedido de aprobación: no se envió a Carlos Pereira, "
                           "Ana Sosa. La cotización sigue en su estado anterior."}));
    EXPECT_TRUE(peer.messages().isEmpty());
    EXPECT_EQ(estado(), QStringLiteral("0"));
    EXPECT_EQ(storedLog(), log);

    // Reads the saved settings and sets a sender with spaces; the mails must carry it trimmed.
    MailSettings settings = MailSettings::leo();
    settings.remitente = QStringLiteral(" cotizaciones@despachosdelplata.example ");
    settings.grabo();
    // An address of only spaces counts as none, so the settings' sender is used.
    usuario.setMail(QStringLiteral("  "));
    EXPECT_TRUE(envio({}));
    const QList<QJsonObject> recibidos = peer.messages();
    ASSERT_EQ(recibidos.size(), 2);
    for (const QJsonObject &recibido : recibidos)
        EXPECT_EQ(recibido.value(QStringLiteral("mail_from")).toString(),
                  QStringLiteral("cotizaciones@despachosdelplata.example"));
    EXPECT_EQ(estado(), QStringLiteral("1"));
}

TEST_P(ApprovalRequestTest, ExtensionNoticeOffersOneUntickedRowPerDerivedQuotation)
{
    const QString previa = QDir::currentPath();
    // AvisoProrroga is run with the templates folder as working directory, and the previous one is
    // put back afterwards.
    QDir::setCurrent(QString::fromLocal8Bit(qgetenv("QM_SOURCE_DIR")) + "/templates");
    // No timer is set yet, so this call must return false without leaving a sending window for the
    // test to handle.
    EXPECT_FALSE(AvisoProrroga(usuario).envio(kCoti));

    QStringList filas;
    // The lambda runs while envio(2) below is blocked in the window, so filas is still in scope.
    QTimer::singleShot(0, [&filas] {
        auto *ventana = qobject_cast<TEnvio *>(QApplication::activeModalWidget());
        ASSERT_NE(ventana, nullptr);
        EXPECT_TRUE(ventana->notificacion);
        // Each row becomes "name|address|check state", where 0 is Qt::Unchecked.
        for (int i = 0; i < ventana->lista->topLevelItemCount(); ++i) {
            const QTreeWidgetItem *fila = ventana->lista->topLevelItem(i);
            filas << fila->text(0) + '|' + fila->text(1) + '|' +
                         QString::number(fila->checkState(0));
        }
        ventana->btnEnviarClick();  // nothing ticked: nothing goes out
        // Ticking the first row makes the second click send exactly one mail.
        ventana->lista->topLevelItem(0)->setCheckState(0, Qt::Checked);
        ventana->btnEnviarClick();
    });
    EXPECT_TRUE(AvisoProrroga(usuario).envio(2));
    QDir::setCurrent(previa);

    // Two rows with the same recipient, both unticked when the window opens.
    EXPECT_EQ(filas, (QStringList{"Lucía Fernández|lucia.fernandez@despachosdelplata.example|0",
                                  "Lucía Fernández|lucia.fernandez@despachosdelplata.example|0"}));
    ASSERT_EQ(peer.messages().size(), 1);
    // The notice leaves quotation 3's state unchanged.
    EXPECT_EQ(estado(), QStringLiteral("0"));
}

// Only the SQLite engine, with test names from engineName.
INSTANTIATE_TEST_SUITE_P(Engines, ApprovalRequestTest, ::testing::Values(Engine::SQLite),
                         engineName);

}  // namespace
