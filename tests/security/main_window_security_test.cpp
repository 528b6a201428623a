/*
 * Runs the main window against a quotation database whose security switch is forced on and whose
 * freshly created security tables register the running binary as program 5. The test queues an
 * admin login with the database administrator's password, shows Tprincipal and pumps events until
 * a user is set. It then checks the security object's parent, activity and user, the
 * administrators' group id, and the Seguridad menu appended after Listados with its three entries.
 */
#include "../data/engine_fixture.h"
#include "dialog_script.h"
#include "globales.h"
#include "installation_settings.h"
#include "program_info.h"
#include "recording_message_sink.h"
#include "tgrupo.h"
#include "tprincipal.h"
#include "tsecure_imp.h"
#include "tsecurity.h"
#include "tsecurity_database.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMenu>
#include <QMenuBar>

#include <gtest/gtest.h>

namespace {

// The main window on a quotation database whose security switch is on and whose security
// tables hold this program: its first activation asks for login and appends the "Seguridad"
// menu after "Listados".
class MainWindowSecurityTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        TSecureImp interruptor(&db);
        interruptor.seguridad_esta_activada(alias);
        run({QStringLiteral("update secure_imp set activa=1")});
        // With the switch on, the security tables are created before program 5's row is inserted
        // into them.
        TSecurityDatabase(&db, interruptor).creo_tablas_seguridad(QString());
        run({QStringLiteral("insert into SEG_SISTEMAS (id,nombre,path,control) values "
                            "(5,'%1','%2',1)")
                 .arg(ProgramInfo::fileBaseName().toUpper(),
                      QCoreApplication::applicationFilePath())});
        // Messages from the set-up are discarded, so the test's empty check sees only those from
        // the window.
        messages.clear();
        DbCoti = &db;
    }

    void TearDown() override { DbCoti = nullptr; }

    RecordingMessageSink messages;
    DialogScript script;
};

TEST_P(MainWindowSecurityTest, FirstActivationLogsInAndAppendsTheSeguridadMenu)
{
    // Queued before the window is built, because the login dialog opens during its first
    // activation.
    script.thenType({{"edtUsuario", "admin"},
                     {"edtPassword", InstallationSettings::databaseAdminPassword()}},
                    QStringLiteral("btnAceptar"));
    Tprincipal window;
    window.show();
    window.activateWindow();
    // Polls in slices of 20 ms for up to 10 s; the ASSERTs below catch a login that never
    // finished.
    QDeadlineTimer deadline(10000);
    while (!window.Usuario && !deadline.hasExpired())
        QApplication::processEvents(QEventLoop::AllEvents, 20);

    ASSERT_NE(window.Seguridad, nullptr);
    EXPECT_EQ(window.Seguridad->parent(), &window);
    EXPECT_TRUE(window.Seguridad->Active());
    // The administrator is user 0, and below, Administradores is group 0.
    EXPECT_EQ(window.Seguridad->User().Id(), 0);
    EXPECT_TRUE(messages.messages().isEmpty());
    ASSERT_NE(window.Grupo, nullptr);
    ASSERT_NE(window.Usuario, nullptr);
    EXPECT_EQ(window.Grupo->DoyIDGrupo(QStringLiteral("Administradores")), 0);

    QStringList menus;
    for (const QAction *menu : window.menuBar()->actions())
        menus << menu->text();
    ASSERT_GE(menus.size(), 2);
    // Only the last two menus are compared, so menus before Listados do not matter.
    EXPECT_EQ(menus.mid(menus.size() - 2), (QStringList{"Listados", "Seguridad"}));
    QStringList entries;
    // Each entry is written as objectName:text, so both the name the security code targets and the
    // caption are checked.
    for (const QAction *entry : window.menuBar()->actions().last()->menu()->actions())
        entries << entry->objectName() + QLatin1Char(':') + entry->text();
    EXPECT_EQ(entries, (QStringList{"ActivarDesactivar1:Activar/Desactivar",
                                    "CambiarClave1:Cambiar Clave",
                                    "AdministrarSeguridad1:Administrar Seguridad"}));
}

QM_INSTANTIATE_FOR_ENGINES(MainWindowSecurityTest);

}  // namespace
