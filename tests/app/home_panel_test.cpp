// The main window's home on the demo quotations and on small generated ones: each demo user's
// sections, the validity sections, the search, opening a row and running the commands of a
// row's menu, and what the panel says when the database fails it.
#include "cotizaciones_globales.h"
#include "demo_security.h"
#include "dialog_script.h"
#include "globales.h"
#include "mail_fixture.h"
#include "panel_inicio.h"
#include "program_info.h"
#include "quotes_fixture.h"
#include "recording_message_sink.h"
#include "seccion_inicio.h"
#include "security_definition_setup.h"
#include "settings_location.h"
#include "settings_store.h"
#include "smtp_peer.h"
#include "tcoti_general.h"
#include "tenvio.h"
#include "tprincipal.h"
#include "tresponder.h"
#include "tsecurity.h"

#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTreeWidget>

#include <functional>

namespace {

// A demo user's log-in, and the id under which that user's last log-in is recorded.
struct Ingreso
{
    const char *login;
    const char *password;
    int id;
};

const Ingreso kMrodriguez{"mrodriguez", "cotiza-mr", 1};
const Ingreso kLfernandez{"lfernandez", "cotiza-lf", 2};
const Ingreso kCpereira{"cpereira", "gerencia-cp", 3};
const Ingreso kAsosa{"asosa", "gerencia-as", 4};

bool espero(const std::function<bool()> &condicion)
{
    // Processes events in 20 ms slices until the condition holds or 5 s pass. It then checks once
    // more, so a condition that turns true at the deadline still counts.
    QDeadlineTimer plazo(5000);
    while (!condicion() && !plazo.hasExpired())
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    return condicion();
}

// Logs demo users into a real main window over the quotations of SecuredQuotesTest. The home
// panel's sections, rows and actions are then read by their object names.
class HomePanelTest : public SecuredQuotesTest
{
protected:
    void SetUp() override
    {
        SecuredQuotesTest::SetUp();
        // With the engine skipped or the base setup failed there is no database to prepare.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The running test program stands for the program.
        run({QStringLiteral("update SEG_SISTEMAS set nombre='%1', path='%2' where id=5")
                 .arg(ProgramInfo::fileBaseName().toUpper(),
                      QCoreApplication::applicationFilePath())});
        // Loads the demo roles from the security definition in the source tree; an empty result
        // fails the setup, since the sections depend on roles.
        ASSERT_FALSE(DemoSecurity::loadRoles(alias, SecurityDefinitionSetup::defaultPath(
                                                        qEnvironmentVariable("QM_SOURCE_DIR")))
                         .isEmpty());
        // Clears each demo user's last log-in, so every test starts as if no one had logged in
        // before.
        for (const Ingreso &usuario : {kMrodriguez, kLfernandez, kCpereira, kAsosa})
            grabo_registro(QStringLiteral("UltimoIngreso_%1").arg(usuario.id), QString());
        // The HTML templates in the source tree, which the answer window reads its document from.
        dir_html = QString::fromLocal8Bit(qgetenv("QM_SOURCE_DIR")) + QStringLiteral("/templates");
    }

    void TearDown() override
    {
        // The window goes before the base teardown, so it is gone before the fixture it reads is
        // taken down.
        ventana.reset();
        SecuredQuotesTest::TearDown();
    }

    // The main window once the user logged in and its components were applied.
    PanelInicio &ingreso(const Ingreso &usuario)
    {
        // Drops any earlier window, so each log-in builds a fresh main window.
        ventana.reset();
        // Queued before the window is built; the script answers the log-in dialog with the user's
        // login and password and then presses Aceptar.
        guion.thenType({{"edtUsuario", QString::fromUtf8(usuario.login)},
                        {"edtPassword", QString::fromUtf8(usuario.password)}},
                       QStringLiteral("btnAceptar"));
        ventana = std::make_unique<Tprincipal>();
        ventana->show();
        ventana->activateWindow();
        // The log-in completes through the event loop, and Usuario being set marks it done. A
        // timeout is reported with the login, but the panel is still returned.
        EXPECT_TRUE(espero([this] { return ventana->Usuario != nullptr; })) << usuario.login;
        QApplication::setActiveWindow(ventana.get());
        // When security is active, the user's permissions are applied again, so the actions'
        // enabled states are current before they are checked.
        if (ventana->Seguridad)
            ventana->Seguridad->Repaint_Form();
        return *ventana->panel_inicio();
    }

    SeccionInicio *seccion(const char *nombre) const
    {
        return ventana->panel_inicio()->seccion(QLatin1String(nombre));
    }

    // The codes of the section's rows, in order; none for a section not in use.
    QList<int> codigos(const char *nombre) const
    {
        QList<int> codigos;
        const SeccionInicio *s = seccion(nombre);
        // A section hidden from the user reads as {-1}, so an empty section ({}) can be told apart
        // from it.
        if (!s->enUso())
            return {-1};
        for (const ConsultaInicio::Fila &fila : s->filas())
            codigos << fila.codigo;
        return codigos;
    }

    // Makes the row of the quotation the section's current one.
    void elijo(const char *nombre, int codigo)
    {
        QTreeWidget *lista = seccion(nombre)->lista();
        for (int i = 0; i < lista->topLevelItemCount(); ++i) {
            // Matches by the code kept in column 0's UserRole. If no row matches, the current item
            // is unchanged and the assertion reports it, with 0 meaning there is no current item.
            if (lista->topLevelItem(i)->data(0, Qt::UserRole).toInt() == codigo)
                lista->setCurrentItem(lista->topLevelItem(i));
        }
        ASSERT_EQ(lista->currentItem() ? lista->currentItem()->data(0, Qt::UserRole).toInt() : 0,
                  codigo);
    }

    void activo(const char *accion)
    {
        // The actions are found by their object names among the panel's children.
        ventana->panel_inicio()->findChild<QAction *>(QLatin1String(accion))->trigger();
    }

    bool habilitada(const char *accion) const
    {
        return ventana->panel_inicio()->findChild<QAction *>(QLatin1String(accion))->isEnabled();
    }

    // The search's rows once the panel has searched the text (none while it shows the home).
    QList<int> busco(const QString &texto)
    {
        PanelInicio *panel = ventana->panel_inicio();
        panel->busqueda()->setText(texto);
        const QString titulo = QStringLiteral("Cotizaciones que coinciden con «%1»").arg(texto.trimmed());
        const auto *marco = seccion("secBusqueda")->findChild<QGroupBox *>();
        // Fewer than two non-space characters keep the home shown instead of searching; "%" alone,
        // for example, does not search.
        const bool busca = texto.trimmed().size() >= 2;
        // Setting the text starts the panel's typing delay, and waiting twice that long lets the
        // delay expire before polling.
        QTest::qWait(2 * PanelInicio::kMilisegundosTecleo);
        // Waits until the panel's searching state matches and, when searching, until the frame's
        // title names this text, so rows from an earlier search are never read. {-2} marks a
        // timeout.
        if (!espero([&] { return panel->buscando() == busca && (!busca || marco->title() == titulo); }))
            return {-2};
        return busca ? codigos("secBusqueda") : QList<int>{};
    }

    // Replaces the quotations by generated ones: code, name, client, observation and last day
    // of validity as days from today (none: no validity).
    struct Generada
    {
        int codigo;
        QString nombre;
        QString cliente;
        QString observacion;
        std::optional<int> vence_en;
    };

    void genero(const QList<Generada> &cotizaciones)
    {
        // Both tables are emptied first, so only the generated quotations remain.
        QStringList sentencias{QStringLiteral("delete from COTI0001"),
                               QStringLiteral("delete from COTI0002")};
        for (const Generada &c : cotizaciones) {
            // A day count becomes today's serial plus that many days, written as yyyyMMdd; without
            // one, 18991230 is stored as the value for no validity.
            const QString vence =
                c.vence_en ? TDateTime(TDateTime::today().serial() + *c.vence_en)
                                 .format(QStringLiteral("yyyyMMdd"))
                           : QStringLiteral("18991230");
            // The query is used only for StrQuoted, so names with quotes, such as O'BRIEN, are
            // quoted by the engine's own rules.
            auto q = query();
            // Every row shares the fixed values of the other columns; only code, name, validity
            // end, observation and client vary, and an empty client is stored as NULL.
            sentencias << QStringLiteral(
                              "insert into COTI0001 (codigo, nombre, tipo_oper, operativa, "
                              "sub_operativa, receptoria, transporte, vigencia_desde, "
                              "vigencia_hasta, funcionario, fecha, estado, padre, observacion, "
                              "cliente) values (%1, %2, 1, 1, 0, 1, 1, '20260101', '%3', 2, "
                              "'20260101', 2, 0, %4, %5)")
                              .arg(c.codigo)
                              .arg(q->StrQuoted(c.nombre, false, false), vence,
                                   q->StrQuoted(c.observacion, false, false),
                                   c.cliente.isEmpty() ? QStringLiteral("NULL")
                                                       : q->StrQuoted(c.cliente, false, false));
        }
        // All the statements run together once they are built.
        run(sentencias);
    }

    // Answers each dialog in the order it opens: first the log-in, then any steps queued with
    // then.
    DialogScript guion;
    // Collects the messages the program shows; several tests check that it stays empty.
    RecordingMessageSink mensajes;
    // The main window of the current log-in, replaced by each call to ingreso.
    std::unique_ptr<Tprincipal> ventana;
};

// -1: the section is not shown to that user.
TEST_P(HomePanelTest, EachDemoUserSeesTheSectionsOfTheirRole)
{
    // Each case gives the codes expected per section, in display order, and whether both answer
    // commands are enabled.
    const struct
    {
        Ingreso usuario;
        QList<int> pendientes, respondidas, esperando, en_armado;
        bool responde;
    } casos[] = {
        {kMrodriguez, {-1}, {12, 2, 1, 5, 7}, {6}, {11}, false},
        {kLfernandez, {-1}, {9, 13}, {10, 4}, {14, 3}, false},
        {kCpereira, {6, 10, 4}, {8}, {}, {}, true},
        {kAsosa, {6, 10, 4}, {}, {}, {}, true},
    };
    // Each pass logs in with a fresh window; every user's last log-in was cleared in SetUp, so
    // each sees all their answers.
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.usuario.login);
        ingreso(caso.usuario);
        EXPECT_EQ(codigos("secPendientesRespuesta"), caso.pendientes);
        EXPECT_EQ(codigos("secRespondidas"), caso.respondidas);
        EXPECT_EQ(codigos("secEsperando"), caso.esperando);
        EXPECT_EQ(codigos("secEnArmado"), caso.en_armado);
        EXPECT_EQ(habilitada("InicioResponder1"), caso.responde);
        EXPECT_EQ(habilitada("InicioResponder2"), caso.responde);
        EXPECT_TRUE(habilitada("InicioEnviar1"));
        EXPECT_TRUE(ventana->panel_inicio()->busqueda()->isEnabled());
    }
    // Who asked and who answered, from the log.
    const ConsultaInicio::Fila rechazada = seccion("secPendientesRespuesta")->filas().last();
    EXPECT_EQ(rechazada.quien, QStringLiteral("Lucía Fernández"));
    EXPECT_EQ(rechazada.fecha.format(QStringLiteral("yyyyMMddHHnn")), QStringLiteral("202611201010"));
    // The loop's log-in recorded this user's last log-in; clearing it again brings back every
    // answer for the next check.
    grabo_registro(QStringLiteral("UltimoIngreso_1"), QString());
    ingreso(kMrodriguez);
    ASSERT_FALSE(seccion("secRespondidas")->filas().isEmpty());
    const ConsultaInicio::Fila respondida = seccion("secRespondidas")->filas().first();
    EXPECT_EQ(respondida.quien, QStringLiteral("Ana Sosa"));
    EXPECT_EQ(respondida.motivo, QStringLiteral("CLIENTE"));
    // Column 4 joins the answerer and the reason into one text.
    EXPECT_EQ(seccion("secRespondidas")->lista()->topLevelItem(0)->text(4),
              QStringLiteral("Rechazada por Ana Sosa: CLIENTE"));
    // None of these log-ins showed any message.
    EXPECT_TRUE(mensajes.messages().isEmpty());
}

// The answers shown are those after the previous log-in, which this one replaces.
TEST_P(HomePanelTest, AnswersShownAreThoseSinceTheLastLogIn)
{
    // With the last log-in set to the start of 2026, only answers after it are listed, and the
    // section's title names that moment.
    grabo_registro(QStringLiteral("UltimoIngreso_2"), QStringLiteral("202601010000"));
    const QString antes = TDateTime::now().format(QStringLiteral("yyyyMMddHHnn"));
    ingreso(kLfernandez);
    EXPECT_EQ(codigos("secRespondidas"), QList<int>{9});
    EXPECT_TRUE(seccion("secRespondidas")->findChild<QGroupBox *>()->title().contains("01/01/2026 00:00"));
    // The log-in stores the current time as the new last log-in. Strings in the same yyyyMMddHHnn
    // format sort in time order, so it must not be earlier than antes.
    EXPECT_GE(leo_registro(QStringLiteral("UltimoIngreso_2")), antes);

    // A second log-in right after the first finds no answer since then.
    ingreso(kLfernandez);
    EXPECT_EQ(codigos("secRespondidas"), QList<int>{});
}

// A row's menu offers the commands of its kind that apply to its state.
TEST_P(HomePanelTest, ARowsMenuOffersTheCommandsThatApplyToIt)
{
    // For each state and client, the object names of the commands offered, in menu order; rows
    // with a client get the commands ending in 2, rows without get those ending in 1.
    const struct
    {
        int estado;
        const char *cliente;
        QStringList acciones;
    } casos[] = {
        {0, "", {"InicioEnviar1", "InicioReporte1"}},
        {1, "", {"InicioResponder1", "InicioReporte1"}},
        {2, "CLIENTE", {"InicioProrrogar2", "InicioReporte2"}},
        {3, "CLIENTE", {"InicioEnviar2", "InicioReporte2"}},
    };
    // acciones_para is called on a panel built on its own, with no log-in.
    PanelInicio panel;
    for (const auto &caso : casos) {
        ConsultaInicio::Fila fila;
        fila.estado = caso.estado;
        fila.cliente = QString::fromUtf8(caso.cliente);
        QStringList nombres;
        for (const QAction *accion : panel.acciones_para(fila))
            nombres << accion->objectName();
        EXPECT_EQ(nombres, caso.acciones) << caso.estado;
    }
}

// Counting from today, 0 to 7 days ahead is about to expire and 1 to 30 days back has expired; 8
// days, -31 days and no validity fall outside both.
TEST_P(HomePanelTest, ValiditySectionsLookAheadAndBackFromToday)
{
    genero({{101, "HOY", {}, {}, 0},
            {102, "EN TRES DIAS", {}, {}, 3},
            {103, "EN SIETE DIAS", {}, {}, 7},
            {104, "EN OCHO DIAS", {}, {}, 8},
            {105, "AYER", {}, {}, -1},
            {106, "HACE TREINTA DIAS", {}, {}, -30},
            {107, "HACE TREINTA Y UN DIAS", {}, {}, -31},
            {108, "SIN VIGENCIA", {}, {}, std::nullopt}});
    ingreso(kLfernandez);
    EXPECT_EQ(codigos("secPorVencer"), (QList<int>{101, 102, 103}));
    EXPECT_EQ(codigos("secVencidas"), (QList<int>{105, 106}));
}

TEST_P(HomePanelTest, SearchIgnoresAccentsAndCaseAndFindsCodesAndClients)
{
    // The names mix accents and case with characters that LIKE and SQL treat specially (%, _ and
    // '), so the search must match them as plain text.
    genero({{201, "CRÉDITO AGRÍCOLA", {}, {}, {}},
            {202, "credito rural", {}, {}, {}},
            {203, "FLETE", "SEÑORA NÚÑEZ", {}, {}},
            {204, "ALMACENAJE", {}, "Pedido del crédito", {}},
            {205, "DEPÓSITO 100% PROPIO", {}, {}, {}},
            {206, "CODIGO A_B", {}, {}, {}},
            {207, "O'BRIEN", {}, {}, {}},
            {208, "1000 A B", {}, {}, {}}});
    ingreso(kLfernandez);
    const struct
    {
        const char *texto;
        QList<int> encontradas;
    } casos[] = {
        {"credito", {204, 202, 201}},
        {"CRÉDITO agrícola", {201}},
        {"nunez", {203}},
        {"Señora", {203}},
        {"207", {207}},
        {"%", {}},  // one character: the home stays
        {"0%", {205}},
        {"a_b", {206}},
        {"a b", {208}},
        {"o'b", {207}},
        {"'; drop table COTI0001; --", {}},
        {"%%", {}},
        {"__", {}},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.texto);
        EXPECT_EQ(busco(QString::fromUtf8(caso.texto)), caso.encontradas);
    }
    // The text shaped like SQL left the table as it was: all 8 generated rows remain.
    EXPECT_EQ(countRows(QStringLiteral("from COTI0001")), 8);
    ventana->panel_inicio()->busqueda()->clearFocus();
    // With the focus elsewhere, Ctrl+F on the window moves the focus to the search box.
    QTest::keyClick(ventana.get(), Qt::Key_F, Qt::ControlModifier);
    EXPECT_TRUE(ventana->panel_inicio()->busqueda()->hasFocus());
    // Clearing the search returns to the home sections.
    busco(QString());
    EXPECT_FALSE(ventana->panel_inicio()->buscando());
    EXPECT_TRUE(mensajes.messages().isEmpty());
}

// A double click or Enter on a row opens it; an accepted quotation the user may not modify opens read-only.
TEST_P(HomePanelTest, OpensARowInItsEditorReadOnlyWhereTheUserMayNotModifyIt)
{
    ingreso(kLfernandez);
    busco(QStringLiteral("IMPORTADORA DEL ESTE - MARÍTIMA 2026"));
    // Queues a step that closes the editor the double click opens.
    guion.then([](QDialog *editor) { editor->reject(); });
    elijo("secBusqueda", 9);
    QTreeWidget *resultados = seccion("secBusqueda")->lista();
    QTest::qWait(50);  // the results' page laid out
    const QPoint fila = resultados->visualItemRect(resultados->currentItem()).center();
    QTest::mouseClick(resultados->viewport(), Qt::LeftButton, {}, fila);  // as a user's first click
    QTest::mouseDClick(resultados->viewport(), Qt::LeftButton, {}, fila);
    // Leaving the search brings back the home sections for the second row.
    busco(QString());
    guion.then([](QDialog *editor) { editor->reject(); });
    elijo("secEnArmado", 14);
    QTest::keyClick(seccion("secEnArmado")->lista(), Qt::Key_Return);

    ASSERT_EQ(guion.titles().size(), 3) << guion.titles().join(QLatin1Char(10)).toStdString();  // the log-in, then each editor
    // The first editor, for quotation 9 from the search, is read-only; the second, for 14 being
    // prepared, is not.
    EXPECT_TRUE(guion.titles().at(1).endsWith(QLatin1String("(solo lectura)")));
    EXPECT_FALSE(guion.titles().at(2).endsWith(QLatin1String("(solo lectura)")));
}

TEST_P(HomePanelTest, RefreshesAfterSaveSendAndAnswer)
{
    // A local SMTP peer takes the mail sent by the send step; its settings are stored for the
    // program.
    SmtpPeer servidor;
    MailTest::settingsOf(servidor).grabo();
    QDir().mkpath(SettingsLocation::systemDirectory());
    // An answer secret is set in the system settings file before the log-in, for the send step.
    QSettings(SettingsLocation::systemDirectory() + QStringLiteral("/cotizaciones.ini"),
              QSettings::IniFormat)
        .setValue(QStringLiteral("Instalacion/RespuestasSecreto"),
                  QStringLiteral("secreto-de-los-enlaces-de-la-prueba-32-bytes-o-mas"));
    ingreso(kLfernandez);

    // Save: the new name shows.
    guion.then([](QDialog *editor) {
        // Pressing Enter on a row being prepared opens a TCoti_General; accepting it saves the new
        // name.
        auto *general = static_cast<TCoti_General *>(editor);
        general->nombre->setText(QStringLiteral("EXPORTACIÓN TERRESTRE RIVERA 2027"));
        general->btnAceptar->click();
    });
    elijo("secEnArmado", 3);
    QTest::keyClick(seccion("secEnArmado")->lista(), Qt::Key_Return);
    // Waits until the section reloads with the new name, matched exactly in column 1.
    EXPECT_TRUE(espero([this] {
        return seccion("secEnArmado")->lista()->findItems("EXPORTACIÓN TERRESTRE RIVERA 2027",
                                                           Qt::MatchExactly, 1).size() == 1;
    }));

    // Send: it leaves the quotations being prepared for those waiting.
    guion.then([](QDialog *envio) { static_cast<TEnvio *>(envio)->btnEnviarClick(); });
    elijo("secEnArmado", 3);
    activo("InicioEnviar1");
    // After sending, quotation 3 joins the waiting ones ahead of 10 and 4; on timeout, the error
    // messages shown are printed.
    EXPECT_TRUE(espero([this] { return codigos("secEsperando") == QList<int>({3, 10, 4}); }))
        << mensajes.texts(RecordingMessageSink::Kind::Error).join(QLatin1Char(10)).toStdString();
    EXPECT_EQ(codigos("secEnArmado"), QList<int>{14});

    // Answer: the manager's request is gone once accepted.
    ingreso(kCpereira);
    // The manager sees the just-sent 3 first among the pending requests.
    EXPECT_EQ(codigos("secPendientesRespuesta"), (QList<int>{3, 6, 10, 4}));
    guion.then([](QDialog *respuesta) {
        static_cast<TResponder *>(respuesta)->btnAceptar->click();
    });
    elijo("secPendientesRespuesta", 3);
    activo("InicioResponder1");
    // Accepting removes 3 from the pending requests, and its state in COTI0001 becomes 2.
    EXPECT_TRUE(espero([this] { return codigos("secPendientesRespuesta") == QList<int>({6, 10, 4}); }));
    EXPECT_EQ(firstValue(QStringLiteral("select estado from COTI0001 where codigo = 3")), "2");
}

TEST_P(HomePanelTest, ADatabaseErrorIsSaidInTheSectionNotShownAsEmpty)
{
    ingreso(kLfernandez);
    // Dropping COTI0002 after the log-in makes the next refresh fail in the sections that read it.
    run({QStringLiteral("drop table COTI0002")});
    ventana->panel_inicio()->refresco();
    const QLabel *aviso = seccion("secEsperando")->aviso();
    // The section shows its notice and hides its list, so a failure does not look like an empty
    // section.
    EXPECT_TRUE(aviso->isVisibleTo(ventana.get()));
    EXPECT_TRUE(aviso->text().startsWith(
        u"No se pudieron leer las cotizaciones de esta sección. Error de la base de datos"))
        << aviso->text().toStdString();
    EXPECT_FALSE(seccion("secEsperando")->lista()->isVisibleTo(ventana.get()));
    // The section of quotations being prepared still loads 14 and 3, so the failure stays in the
    // sections it hits.
    EXPECT_EQ(codigos("secEnArmado"), (QList<int>{14, 3}));
}

// A manager whose groups cannot be read is not shown the requests.
TEST_P(HomePanelTest, GroupsThatCannotBeReadHideTheManagersSection)
{
    // Renaming leaves the groups unreadable under their usual table name.
    run({QStringLiteral("alter table SEG_GRUPOS rename to SEG_GRUPOS_OCULTA")});
    ingreso(kCpereira);
    // The section is hidden from the manager, and so is the main window's Responder1 command.
    EXPECT_EQ(codigos("secPendientesRespuesta"), QList<int>{-1});
    EXPECT_FALSE(ventana->findChild<QAction *>(QStringLiteral("Responder1"))->isVisible());
}

// Runs every test once for each database engine the macro instantiates.
QM_INSTANTIATE_FOR_ENGINES(HomePanelTest);

} // namespace
