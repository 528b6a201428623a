// The demo's roles on the main window: each demo user sees enabled exactly the commands of
// their group, and a command reached while its control is enabled by mistake is refused.
#include "../data/engine_fixture.h"
#include "demo_security.h"
#include "dialog_script.h"
#include "globales.h"
#include "installation_settings.h"
#include "program_info.h"
#include "recording_message_sink.h"
#include "security_definition_setup.h"
#include "setup_error.h"
#include "tprincipal.h"
#include "tsecurity.h"
#include "tusuario.h"

#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// Fixture that prepares the demo security for program 5 and points that program's row at the
// running test binary. It loads the demo roles from the default definition under QM_SOURCE_DIR and
// points the global DbCoti at this test's database.
class DemoRolesTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        DemoSecurity::prepare(alias, QStringLiteral("cotizaciones"));
        // The running test program stands for the program.
        run({QStringLiteral("update SEG_SISTEMAS set nombre='%1', path='%2' where id=5")
                 .arg(ProgramInfo::fileBaseName().toUpper(), QCoreApplication::applicationFilePath())});
        // The test expects loadRoles to return a non-empty result for the default definition.
        EXPECT_FALSE(DemoSecurity::loadRoles(alias, SecurityDefinitionSetup::defaultPath(
                                                        qEnvironmentVariable("QM_SOURCE_DIR")))
                         .isEmpty());
        DbCoti = &db;
    }

    // DbCoti is cleared so that no later code reaches this fixture's database through the global.
    void TearDown() override { DbCoti = nullptr; }

    // The main window after the user logged in and the components were applied to it.
    // The administrator's password is the installation's.
    std::unique_ptr<Tprincipal> logIn(const char *login, const char *password)
    {
        // The login step is queued before the window exists, because the login dialog appears
        // while the window is being shown and activated. A null password stands for the
        // installation's first administrator password.
        script.thenType({{"edtUsuario", QString::fromUtf8(login)},
                         {"edtPassword", password ? QString::fromUtf8(password)
                                                  : InstallationSettings::administratorFirstPassword()}},
                        QStringLiteral("btnAceptar"));
        auto window = std::make_unique<Tprincipal>();
        window->show();
        window->activateWindow();
        // Events are pumped in slices of 20 ms for up to 10 s until the login sets Usuario; if
        // time runs out, the EXPECT below records it.
        QDeadlineTimer deadline(10000);
        while (!window->Usuario && !deadline.hasExpired())
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        EXPECT_NE(window->Usuario, nullptr) << login;
        // The window is made active and the form repainted, so the components' enabled states are
        // applied before the test reads them.
        QApplication::setActiveWindow(window.get());
        if (window->Seguridad)
            window->Seguridad->Repaint_Form();
        return window;
    }

    static bool enabled(const Tprincipal &window, const char *control)
    {
        const QString name = QString::fromLatin1(control);
        // Menu commands are QActions and the rest are tool buttons. A name that matches neither
        // records a failure and reads as disabled.
        if (const auto *action = window.findChild<QAction *>(name))
            return action->isEnabled();
        const auto *button = window.findChild<QToolButton *>(name);
        EXPECT_NE(button, nullptr) << control;
        return button && button->isEnabled();
    }

    DialogScript script;
    RecordingMessageSink messages;
};

TEST_P(DemoRolesTest, EachUserHasTheCommandsOfTheirGroup)
{
    // The order here fixes the meaning of each character in the expected strings. For lfernandez,
    // "1111101110110101100" has '0' in sixth place, so Responder1 is disabled for that user.
    const char *const commands[] = {
        "Nueva1",        "btnGeneral",    "Modificar1",   "Eliminar1",
        "Enviar1",       "Responder1",    "VerAcepadas1", "Prorrogar1",
        "ImprimirRTF1",  "ModificarAceptadas2", "Nueva2", "Enviar2",
        "Responder2",    "ReporteWord1",  "ModificarAceptadas1", "Listar1",
        "MostrarCotizPorCliente1", "Codigos1", "Configuracin1",
    };
    // One character per command: 1 enabled, 0 disabled.
    const struct
    {
        const char *login;
        const char *password;
        const char *expected;
    } users[] = {
        {"admin", nullptr, "1111111111111111111"},
        {"lfernandez", "cotiza-lf", "1111101110110101100"},
        {"asosa", "gerencia-as", "1111111111111111110"},
    };
    for (const auto &user : users) {
        SCOPED_TRACE(user.login);
        // Each user gets a fresh window and login, so one user's states never carry over to the
        // next.
        const std::unique_ptr<Tprincipal> window = logIn(user.login, user.password);
        QString states;
        for (const char *command : commands)
            states += enabled(*window, command) ? QLatin1Char('1') : QLatin1Char('0');
        EXPECT_EQ(states, QLatin1String(user.expected));
    }
    // No message may be shown during any of the three logins.
    EXPECT_TRUE(messages.messages().isEmpty());
}

// F4 while the mail settings' menu item was left enabled: the command checks the user's rights.
TEST_P(DemoRolesTest, ACommandReachedThroughItsShortcutIsRefused)
{
    const std::unique_ptr<Tprincipal> window = logIn("mrodriguez", "cotiza-mr");
    auto *settings = window->findChild<QAction *>(QStringLiteral("Configuracin1"));
    ASSERT_FALSE(settings->isEnabled());
    // The item is forced on, so F4 reaches the command and only the command's own check can refuse
    // it.
    settings->setEnabled(true);
    // The number of dialogs shown before the key press, to tell whether a new one opened.
    const qsizetype shown = script.titles().size();

    QTest::keyClick(window.get(), Qt::Key_F4);

    EXPECT_EQ(script.titles().size(), shown);  // the settings window never opened
    EXPECT_EQ(messages.texts(RecordingMessageSink::Kind::Error),
              QStringList{"Su nivel de seguridad no admite esta operación"});
}

// A definition the set-up cannot take changes neither the program's definition nor any grant.
TEST_P(DemoRolesTest, AnInvalidDefinitionChangesNothing)
{
    // One value carries four counts joined by '/': tasks, components, links and active grants, so
    // a change to any of them alters the string.
    const QString snapshot = QStringLiteral(
        "select (select count(*) from SEG_TAREAS) || '/' || (select count(*) from SEG_COMPONENTES)"
        " || '/' || (select count(*) from SEG_TAREA_COMP) || '/' || "
        "(select count(*) from SEG_GRUPO_TAREA where activa=1)");
    const QString before = firstValue(snapshot);
    // Each document fails in a different way: a grant list with a non-number, a task NUM that is a
    // word, a DOCTYPE, program 7 where program 5 is loaded, and a truncated document.
    const char *const definitions[] = {
        R"(<SEGURIDAD><PROGRAMA NUM="5"><TAREAS><T NUM="1"><NOMBRE>Nueva</NOMBRE></T></TAREAS>
           <PERMISOS_INICIALES><GRUPO NOMBRE="Gerencia">1 dos</GRUPO></PERMISOS_INICIALES>
           </PROGRAMA></SEGURIDAD>)",
        R"(<SEGURIDAD><PROGRAMA NUM="5"><TAREAS><T NUM="uno"/></TAREAS></PROGRAMA></SEGURIDAD>)",
        R"(<!DOCTYPE S [<!ENTITY e "x">]><SEGURIDAD><PROGRAMA NUM="5"><TAREAS/></PROGRAMA></SEGURIDAD>)",
        R"(<SEGURIDAD><PROGRAMA NUM="7"><TAREAS/></PROGRAMA></SEGURIDAD>)",
        "<SEGURIDAD><PROGRAMA NUM=\"5\">",
    };
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("security.xml"));
    for (const char *definition : definitions) {
        SCOPED_TRACE(definition);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(definition);
        file.close();
        // Every definition must throw SetupError and leave all four counts equal to the snapshot.
        EXPECT_THROW(SecurityDefinitionSetup::load(db, path, 5), SetupError);
        EXPECT_EQ(firstValue(snapshot), before);
    }
}

QM_INSTANTIATE_FOR_ENGINES(DemoRolesTest);

}  // namespace
