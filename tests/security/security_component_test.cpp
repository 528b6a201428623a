/*
 * Exercises the TSecurity component end to end against a database prepared by
 * SecurityComponentTest. The database has the switch on, the security tables created, this
 * executable registered as program 5, and three users whose group 1 alone is linked to the
 * program. Each component is created under a main window, with its termination request redirected
 * into a list and its beeps counted, so failed logins can be checked without quitting. Login and
 * other dialogs are answered by DialogScript steps queued before start() or the menu entry that
 * opens them. Lock helpers take a table lock from the test's own connection, in different ways on
 * PostgreSQL and SQLite.
 */
#include "../data/engine_fixture.h"
#include "dialog_script.h"
#include "installation_settings.h"
#include "program_info.h"
#include "recording_message_sink.h"
#include "settings_store.h"
#include "stored_password.h"
#include "tdatetime.h"
#include "tsecure_imp.h"
#include "tsecurity.h"
#include "tsecurity_database.h"
#include "tseg_cambiar_clave.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

using Kind = RecordingMessageSink::Kind;

// kInvalid is expected after each wrong password, and kNotValid at the end of a failed login.
const QString kLoginTitle = QStringLiteral("Ingrese Usuario y Contraseña");
const QString kInvalid = QStringLiteral("Usuario/Contraseña no validos");
const QString kNotValid = QStringLiteral("Usuario NO Valido. No se puede Iniciar Sistema");
const QString kNotEnabled = QStringLiteral("Usuario NO habilitado para este Sistema");
const QString kExpired =
    QStringLiteral("Plazo de Validez de la contraseña vencido. Por favor cambie su contraseña");
const QString kOtherUser = QStringLiteral("El usuario validado difiere del activo");
// The id under which the fixture registers this executable in SEG_SISTEMAS.
constexpr int kPrograma = 5;

bool waitFor(const std::function<bool()> &condition, int milliseconds = 5000)
{
    // Processes events in 20 ms slices until the condition holds or the deadline passes. The
    // condition is checked once more at the end, so one that turns true as the deadline expires
    // still counts.
    QDeadlineTimer deadline(milliseconds);
    while (!condition() && !deadline.hasExpired())
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    return condition();
}

QString daysAgo(int days)
{
    // Today minus the given days, in the yyyyMMdd form written to ultimaFechaPass.
    return TDateTime::today().date().addDays(-days).toString(QStringLiteral("yyyyMMdd"));
}

struct DemoUser
{
    int id;
    const char *login;
    const char *password;
    int group;
};

// Group 1 may use the program; group 3 may not.
const DemoUser users[] = {
    {1, "mrodriguez", "clave-mr", 1},
    {2, "lfernandez", "clave-lf", 1},
    {5, "dmartinez", "clave-dm", 3},
};

// A database holding the switch (on) and the security tables at the current level, with this
// test program registered as program 5 and a few users; a main window owns the component.
class SecurityComponentTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // An engine that is skipped, or a setup that already failed, leaves nothing to prepare.
        if (IsSkipped() || HasFatalFailure())
            return;
        prepareSecurityTables();
        addUsers();
        // Adding Listados keeps the menu bar non-empty, so seguridadMenu can read its last menu
        // even when the component adds none.
        owner.menuBar()->addMenu(QStringLiteral("Listados"));
        messages.clear();
    }

    void prepareSecurityTables()
    {
        TSecureImp interruptor(&db);
        interruptor.seguridad_esta_activada(alias);
        // Forces the switch on before the security level is read.
        run({QStringLiteral("update secure_imp set activa=1")});
        TSegParams params;
        int nivel = interruptor.leo_config_seguridad(params);
        TSecurityDatabase base(&db, interruptor);
        base.creo_tablas_seguridad(exePath());
        // segundos=0 leaves the inactivity timer off; tests that need it set segundos themselves.
        run({QStringLiteral("insert into SEG_SISTEMAS (id,nombre,path,control,segundos) "
                            "values (%1,'%2','%3',1,0)")
                 .arg(kPrograma)
                 .arg(ProgramInfo::fileBaseName().toUpper(), exePath())});
        base.preparo_base(exePath(), nivel, nivel);
        // Turns the password policy off so only tests that set it meet expiry or length checks.
        setProgram(QStringLiteral("cambiarPass=0, diasParaCambioPass=0, minPass=0, maxPass=0"));
    }

    void addUsers()
    {
        for (const DemoUser &user : users) {
            // Passwords are stored encoded and dated today, so no expiry applies unless a test
            // changes the date.
            run({QStringLiteral("insert into SEG_USUARIOS (id,usuario,passwrd,descripcion,mail,"
                                "ultimaFechaPass) values (%1,'%2','%3','Usuario %1',"
                                "'%2@example.com','%4')")
                     .arg(user.id)
                     .arg(QLatin1String(user.login),
                          StoredPassword::encode(QLatin1String(user.password)), daysAgo(0)),
                 QStringLiteral("insert into SEG_GRUPO_USER (id_usuario,id_grupo) values (%1,%2)")
                     .arg(user.id)
                     .arg(user.group)});
        }
        // Only group 1 is linked to program 5, which is what refuses dmartinez of group 3.
        run({QStringLiteral("insert into SEG_GRUPOS (id,nombre) values (1,'Cotizadores')"),
             QStringLiteral("insert into SEG_GRUPOS (id,nombre) values (3,'Operaciones')"),
             QStringLiteral("insert into SEG_GRUPO_PROG (id_grupo,id_programa) values (1,%1)")
                 .arg(kPrograma)});
    }

    static QString exePath() { return QCoreApplication::applicationFilePath(); }

    void setProgram(const QString &assignments)
    {
        // The assignments are spliced into the SQL text as given.
        run({QStringLiteral("update SEG_SISTEMAS set %1 where id=%2").arg(assignments).arg(kPrograma)});
    }

    // Another session holds the security tables, as another workstation's long transaction
    // would: on PostgreSQL the component's sessions wait a second for the lock (set before they
    // connect), on SQLite the driver's busy timeout.
    void lockSecurityTables()
    {
        if (isPostgres()) {
            db.BeginTransaction();
            run({QStringLiteral("lock table SEG_USUARIOS in access exclusive mode")});
        } else {
            // In exclusive locking mode SQLite keeps the locks it takes, and the no-op update
            // takes a write lock that other connections then cannot pass.
            run({QStringLiteral("pragma locking_mode=exclusive"),
                 QStringLiteral("update SEG_SISTEMAS set control=control")});
        }
    }

    void unlockSecurityTables()
    {
        if (isPostgres()) {
            db.RollbackTransaction();
        } else {
            run({QStringLiteral("pragma locking_mode=normal")});
            // Leaving exclusive mode releases the lock only at the next access to the file, so a
            // read follows.
            firstValue(QStringLiteral("select count(*) from SEG_SISTEMAS"));
        }
    }

    void limitLockWaits()
    {
        // alter database needs the database's name, which is read from current_database().
        if (isPostgres())
            run({QStringLiteral("alter database \"%1\" set lock_timeout = '1s'")
                     .arg(firstValue(QStringLiteral("select current_database()")))});
    }

    // A component owned by the window whose requests to end the program are recorded.
    TSecurity *makeComponent()
    {
        auto *security = new TSecurity(&owner);
        // Without this disconnect a requested termination would reach qApp and end the test run;
        // the codes are recorded in terminations instead.
        QObject::disconnect(security, &TSecurity::terminacionSolicitada, qApp, nullptr);
        QObject::connect(security, &TSecurity::terminacionSolicitada,
                         [this](int code) { terminations << code; });
        QObject::connect(security, &TSecurity::pitido, [this] { ++beeps; });
        return security;
    }

    TSecurity *start()
    {
        TSecurity *security = makeComponent();
        // Any login dialog plays inside this call, from steps queued before it.
        security->Inicializar(alias, QString(), QString(), true);
        return security;
    }

    void login(const char *user, const char *password)
    {
        // Queues a step that fills both fields and presses Aceptar on the next dialog shown.
        script.thenType({{"edtUsuario", user}, {"edtPassword", password}},
                        QStringLiteral("btnAceptar"));
    }

    QStringList seguridadMenu() const
    {
        QStringList entries;
        const QList<QAction *> menus = owner.menuBar()->actions();
        // Returns an empty list unless Seguridad is the last menu on the bar.
        if (menus.last()->text() != "Seguridad")
            return entries;
        for (const QAction *entry : menus.last()->menu()->actions())
            entries << entry->text();
        return entries;
    }

    QAction *menuEntry(const QString &name) const
    {
        return owner.menuBar()->findChild<QAction *>(name);
    }

    QMainWindow owner;
    RecordingMessageSink messages;
    DialogScript script;
    QList<int> terminations;
    int beeps = 0;
};

TEST_P(SecurityComponentTest, RightPasswordLogsInAndRemembersTheUser)
{
    // The remembered name prefills the login field and is replaced by the name of the user who
    // logs in.
    grabo_registro(QStringLiteral("USER_NAME"), QStringLiteral("lfernandez"));
    script.then([](QDialog *shown) {
        EXPECT_EQ(shown->findChild<QLineEdit *>(QStringLiteral("edtUsuario"))->text(),
                  "lfernandez");
        typeInto(shown, QStringLiteral("edtUsuario"), QStringLiteral("mrodriguez"));
        typeInto(shown, QStringLiteral("edtPassword"), QStringLiteral("clave-mr"));
        press(shown, QStringLiteral("btnAceptar"));
    });

    TSecurity *security = start();

    EXPECT_EQ(script.titles(), QStringList{kLoginTitle});
    EXPECT_TRUE(security->Active());
    EXPECT_TRUE(security->Seguridad_activa());
    EXPECT_EQ(security->User().Id(), 1);
    EXPECT_EQ(security->User().Name(), "mrodriguez");
    EXPECT_EQ(security->User().LongName(), "Usuario 1");
    EXPECT_EQ(security->User().Mail(), "mrodriguez@example.com");
    EXPECT_EQ(security->Sistema, kPrograma);
    EXPECT_EQ(security->FProgram, ProgramInfo::fileBaseName().toUpper());
    EXPECT_EQ(security->DbSec()->Name, "__SEGURIDAD");
    EXPECT_TRUE(messages.messages().isEmpty());
    EXPECT_TRUE(terminations.isEmpty());
    EXPECT_EQ(leo_registro(QStringLiteral("USER_NAME")), "mrodriguez");
    EXPECT_EQ(seguridadMenu(), (QStringList{"Activar/Desactivar", "Cambiar Clave"}));
    // segundos is 0, so the inactivity timer stays off, while the repaint timer runs once and then
    // stops by itself.
    EXPECT_FALSE(security->control_tiempo()->isActive());
    EXPECT_TRUE(security->timer_repaint()->isActive());
    EXPECT_TRUE(waitFor([security] { return !security->timer_repaint()->isActive(); }));

    security->Inicializar(alias, QString(), QString(), true);  // a second call does nothing
    EXPECT_EQ(script.titles().size(), 1);
}

TEST_P(SecurityComponentTest, AdministratorGetsTheAdministrationEntry)
{
    login("admin", InstallationSettings::databaseAdminPassword().toUtf8().constData());
    setProgram(QStringLiteral("cambiarPass=1, diasParaCambioPass=1"));

    TSecurity *security = start();

    EXPECT_EQ(security->User().Id(), 0);
    EXPECT_TRUE(security->User().es_administrador());
    EXPECT_TRUE(messages.messages().isEmpty());  // administrators never see the expiry warning
    // An administrator gets a third entry.
    EXPECT_EQ(seguridadMenu(),
              (QStringList{"Activar/Desactivar", "Cambiar Clave", "Administrar Seguridad"}));
}

struct FailedLogin
{
    const char *name;
    std::function<void(DialogScript &)> play;
    QStringList errors;
    // The number of dialogs shown and beeps expected for the case.
    int dialogs;
    int beeps;
};

TEST_P(SecurityComponentTest, FailedLoginEndsTheProgram)
{
    // Only the first letter's case differs from the stored password, so the check is
    // case-sensitive.
    const auto wrong = [](DialogScript &s) {
        s.thenType({{"edtUsuario", "mrodriguez"}, {"edtPassword", "Clave-mr"}}, "btnAceptar");
    };
    // Each wrong password beeps once and shows kInvalid. A cancel, or three wrong passwords, ends
    // with kNotValid. A user whose group lacks the program gets only kNotEnabled. Each case asks
    // to terminate with code 0.
    const FailedLogin cases[] = {
        {"three wrong passwords", [&](DialogScript &s) {
             for (int attempt = 0; attempt < 3; ++attempt)
                 wrong(s);
         },
         {kInvalid, kInvalid, kInvalid, kNotValid}, 3, 3},
        {"cancel at once", [](DialogScript &s) { s.thenCancel(); }, {kNotValid}, 1, 0},
        {"wrong then cancel", [&](DialogScript &s) {
             wrong(s);
             s.thenCancel();
         },
         {kInvalid, kNotValid}, 2, 1},
        {"group without the program",
         [](DialogScript &s) {
             s.thenType({{"edtUsuario", "dmartinez"}, {"edtPassword", "clave-dm"}}, "btnAceptar");
         },
         {kNotEnabled}, 1, 0},
    };
    for (const FailedLogin &c : cases) {
        SCOPED_TRACE(c.name);
        // Titles accumulate across the cases, so only the new ones are counted.
        const qsizetype shownBefore = script.titles().size();
        c.play(script);
        // play only queues steps, so clearing after it still comes before any dialog.
        messages.clear();
        terminations.clear();
        beeps = 0;
        const TSecurity *security = start();

        EXPECT_EQ(messages.texts(Kind::Error), c.errors);
        EXPECT_EQ(script.titles().size() - shownBefore, c.dialogs);
        EXPECT_EQ(beeps, c.beeps);
        EXPECT_EQ(terminations, QList<int>{0});
        EXPECT_FALSE(security->Active());
        EXPECT_FALSE(menuEntry(QStringLiteral("CambiarClave1")));
        // The component belongs to owner, so it is deleted to keep it out of the next case.
        delete security;
    }
}

TEST_P(SecurityComponentTest, UnregisteredProgramPreparesTheTablesAndEnds)
{
    // With no program rows the component shows no login, prepares the tables and asks to end;
    // administrator row 0 exists afterwards.
    run({QStringLiteral("delete from SEG_SISTEMAS")});

    const TSecurity *security = start();

    EXPECT_TRUE(script.titles().isEmpty());
    EXPECT_EQ(messages.texts(Kind::Information),
              QStringList{"Se ha inicializado la Seguridad - Reinicie el Programa"});
    EXPECT_EQ(terminations, QList<int>{0});
    EXPECT_FALSE(security->Active());
    EXPECT_EQ(countRows(QStringLiteral("from SEG_USUARIOS where id=0")), 1);
}

TEST_P(SecurityComponentTest, SwitchOffNobodyLogsIn)
{
    // With the switch off nobody is asked to log in, the user stays empty and only the switch
    // entry is added.
    run({QStringLiteral("update secure_imp set activa=0")});

    TSecurity *security = start();

    EXPECT_TRUE(script.titles().isEmpty());
    EXPECT_FALSE(security->Active());
    EXPECT_FALSE(security->Seguridad_activa());
    EXPECT_EQ(security->User().Id(), 0);
    EXPECT_TRUE(security->User().Mail().isEmpty());
    EXPECT_TRUE(security->User().LongName().isEmpty());
    EXPECT_EQ(seguridadMenu(), QStringList{"Activar/Desactivar"});
    EXPECT_TRUE(terminations.isEmpty());
}

struct ExpiryCase
{
    int cambiarPass;
    int dias;
    QString ultimaFechaPass;
    bool warns;
};

TEST_P(SecurityComponentTest, WarnsWhenThePasswordHasExpired)
{
    // Worked: with a 30-day period, a password dated 30 or 31 days ago warns and one dated 29 days
    // ago does not, so the 30th day already counts. A period of 0, or cambiarPass 0, gives no
    // warning here, and a date that cannot be read warns.
    const ExpiryCase cases[] = {
        {1, 30, daysAgo(30), true},      {1, 30, daysAgo(29), false},
        {1, 30, daysAgo(31), true},      {1, 0, daysAgo(400), false},
        {0, 30, daysAgo(400), false},    {1, 30, QStringLiteral("nofecha"), true},
    };
    for (const ExpiryCase &c : cases) {
        SCOPED_TRACE(QStringLiteral("cambiarPass %1, %2 days, last %3")
                         .arg(c.cambiarPass)
                         .arg(c.dias)
                         .arg(c.ultimaFechaPass)
                         .toStdString());
        setProgram(QStringLiteral("cambiarPass=%1, diasParaCambioPass=%2")
                       .arg(c.cambiarPass)
                       .arg(c.dias));
        run({QStringLiteral("update SEG_USUARIOS set ultimaFechaPass='%1' where id=1")
                 .arg(c.ultimaFechaPass)});
        messages.clear();
        login("mrodriguez", "clave-mr");

        const TSecurity *security = start();

        EXPECT_EQ(messages.texts(Kind::Error), c.warns ? QStringList{kExpired} : QStringList());
        EXPECT_TRUE(security->Active());  // a warning only
        delete security;
    }
}

TEST_P(SecurityComponentTest, LegacyPasswordLogsInAndIsStoredAgain)
{
    // passwrd is empty, and the plain password sits in a passwd column added for this test.
    run({QStringLiteral("alter table SEG_USUARIOS add passwd varchar(200)"),
         QStringLiteral("insert into SEG_USUARIOS (id,usuario,passwrd,passwd) "
                        "values (7,'viejo','','antigua')"),
         QStringLiteral("insert into SEG_GRUPO_USER (id_usuario,id_grupo) values (7,1)")});
    login("viejo", "antigua");

    const TSecurity *security = start();

    EXPECT_EQ(security->User().Id(), 7);
    EXPECT_EQ(security->User().Password(), "antigua");
    const QString stored = StoredPassword::encode(QStringLiteral("antigua"));
    // After the login both columns hold the encoded password.
    EXPECT_EQ(firstValue(QStringLiteral("select passwrd from SEG_USUARIOS where id=7")), stored);
    EXPECT_EQ(firstValue(QStringLiteral("select passwd from SEG_USUARIOS where id=7")), stored);
}

TEST_P(SecurityComponentTest, SecondPersonValidationChangesNothing)
{
    login("mrodriguez", "clave-mr");
    TSecurity *security = start();
    // Queued for the validation dialog that UserIDAutoriza opens.
    login("lfernandez", "clave-lf");

    // The validating user's id is returned, while the logged-in user and the remembered name stay
    // those of mrodriguez; a cancelled validation returns -1.
    EXPECT_EQ(security->UserIDAutoriza(), 2);
    EXPECT_EQ(script.titles().last(), "Usuario y Contraseña de Validación");
    EXPECT_EQ(security->User().Id(), 1);
    EXPECT_EQ(leo_registro(QStringLiteral("USER_NAME")), "mrodriguez");

    script.thenCancel();
    EXPECT_EQ(security->UserIDAutoriza(), -1);
}

TEST_P(SecurityComponentTest, InactivityAsksForTheSameUserAgain)
{
    setProgram(QStringLiteral("segundos=1"));
    login("mrodriguez", "clave-mr");
    TSecurity *security = start();
    ASSERT_TRUE(security->control_tiempo()->isActive());
    // segundos=1 gives a 1000 ms interval.
    EXPECT_EQ(security->control_tiempo()->interval(), 1000);

    // A key press anywhere restarts the countdown.
    waitFor([] { return false; }, 500);
    // After 500 ms a key press restarts the countdown, so more than 800 ms remain.
    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
    QApplication::sendEvent(&owner, &key);
    EXPECT_GT(security->control_tiempo()->remainingTime(), 800);

    // Queued for the re-login the timer opens: another user and a cancel each show kOtherUser,
    // then the same user is accepted.
    login("lfernandez", "clave-lf");
    script.thenCancel();
    login("mrodriguez", "clave-mr");
    // The timer fires on its own, so events are pumped until every step has played and the timer
    // is armed again.
    ASSERT_TRUE(waitFor([&] { return script.pending() == 0; }));
    ASSERT_TRUE(waitFor([&] { return security->control_tiempo()->isActive(); }));

    EXPECT_EQ(messages.texts(Kind::Error), QStringList(2, kOtherUser));
    EXPECT_EQ(security->User().Id(), 1);
    EXPECT_EQ(security->User().Name(), "mrodriguez");
}

// A check the security database cannot answer is a failed attempt: it never logs anybody in,
// and after it the login goes on as after a wrong password.
TEST_P(SecurityComponentTest, SecurityDatabaseFailureIsAFailedAttempt)
{
    limitLockWaits();
    // Locks the tables from the test's connection before submitting the right credentials, so the
    // component's check cannot complete.
    const auto lockedAttempt = [this](QDialog *shown) {
        lockSecurityTables();
        typeInto(shown, QStringLiteral("edtUsuario"), QStringLiteral("mrodriguez"));
        typeInto(shown, QStringLiteral("edtPassword"), QStringLiteral("clave-mr"));
        press(shown, QStringLiteral("btnAceptar"));
    };
    // The lock is released in the next dialog, so the retry runs against free tables.
    const auto unlocked = [this](QDialog *) { unlockSecurityTables(); };

    // First start: the failed check shows its error, the next dialog unlocks and cancels, and the
    // login ends with kNotValid and a termination request.
    script.then(lockedAttempt).then([&](QDialog *shown) {
        unlocked(shown);
        shown->reject();
    });
    const TSecurity *refused = start();
    const QStringList errors = messages.texts(Kind::Error);
    ASSERT_EQ(errors.size(), 2);
    EXPECT_TRUE(errors[0].startsWith("No se pudo verificar el usuario en la base de seguridad: "))
        << errors[0].toStdString();
    EXPECT_EQ(errors[1], kNotValid);
    EXPECT_EQ(terminations, QList<int>{0});
    EXPECT_FALSE(refused->Active());
    EXPECT_FALSE(menuEntry(QStringLiteral("CambiarClave1")));
    delete refused;

    messages.clear();
    terminations.clear();
    // Second start: the next dialog unlocks and retypes only the password; the login then succeeds
    // as user 1, with the single error from the locked attempt.
    script.then(lockedAttempt).then([&](QDialog *shown) {
        unlocked(shown);
        typeInto(shown, QStringLiteral("edtPassword"), QStringLiteral("clave-mr"));
        press(shown, QStringLiteral("btnAceptar"));
    });
    const TSecurity *security = start();
    EXPECT_EQ(messages.texts(Kind::Error).size(), 1);
    EXPECT_TRUE(terminations.isEmpty());
    EXPECT_TRUE(security->Active());
    EXPECT_EQ(security->User().Id(), 1);
}

// A name or password pasted with control characters reaches no query with them.
TEST_P(SecurityComponentTest, ControlCharactersOfTypedCredentialsAreDropped)
{
    // A NUL and a tab in the name, and a NUL and a newline in the password; once dropped, these
    // match mrodriguez's credentials.
    const QString name = QStringLiteral("mrod") + QChar(0) + QStringLiteral("riguez\t");
    const QString password = QStringLiteral("clave-mr") + QChar(0) + QStringLiteral("\n");
    script.thenType({{"edtUsuario", name}, {"edtPassword", password}}, QStringLiteral("btnAceptar"));

    const TSecurity *security = start();

    EXPECT_TRUE(messages.messages().isEmpty());
    EXPECT_EQ(security->User().Id(), 1);
    EXPECT_EQ(leo_registro(QStringLiteral("USER_NAME")), "mrodriguez");
}

// The inactivity re-login asks again whatever the database does, and the timer is armed again.
TEST_P(SecurityComponentTest, InactivityReloginSurvivesASecurityDatabaseFailure)
{
    setProgram(QStringLiteral("segundos=1"));
    limitLockWaits();
    login("mrodriguez", "clave-mr");
    TSecurity *security = start();
    ASSERT_TRUE(security->control_tiempo()->isActive());
    // The first re-login fails on the locked tables; the second unlocks them and succeeds.
    script.then([this](QDialog *shown) {
        lockSecurityTables();
        typeInto(shown, QStringLiteral("edtPassword"), QStringLiteral("clave-mr"));
        press(shown, QStringLiteral("btnAceptar"));
    });
    script.then([this](QDialog *shown) {
        unlockSecurityTables();
        typeInto(shown, QStringLiteral("edtPassword"), QStringLiteral("clave-mr"));
        press(shown, QStringLiteral("btnAceptar"));
    });

    // Fifteen seconds leave room for the one-second timer plus the lock waits.
    ASSERT_TRUE(waitFor([&] { return script.pending() == 0; }, 15000));
    ASSERT_TRUE(waitFor([&] { return security->control_tiempo()->isActive(); }));

    EXPECT_EQ(messages.texts(Kind::Error).size(), 1);
    EXPECT_EQ(security->User().Id(), 1);
}

TEST_P(SecurityComponentTest, PasswordChangeStoresTheNewPasswordDatedToday)
{
    // The limits 6 and 10 are expected in the dialog; the old date lets the final check show the
    // change is dated today.
    setProgram(QStringLiteral("minPass=6, maxPass=10"));
    run({QStringLiteral("update SEG_USUARIOS set ultimaFechaPass='20000101' where id=1")});
    login("mrodriguez", "clave-mr");
    TSecurity *security = start();
    script.then([](QDialog *shown) {
        const auto *dialog = qobject_cast<Tseg_cambiar_clave *>(shown);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->usuario->text(), "mrodriguez");
        EXPECT_EQ(dialog->largo_minimo, 6);
        EXPECT_EQ(dialog->largo_maximo, 10);
        typeInto(shown, QStringLiteral("pass_ant"), QStringLiteral("clave-mr"));
        typeInto(shown, QStringLiteral("pass1"), QStringLiteral("nueva-mr"));
        typeInto(shown, QStringLiteral("pass2"), QStringLiteral("nueva-mr"));
        press(shown, QStringLiteral("btnAceptar"));
    });

    menuEntry(QStringLiteral("CambiarClave1"))->trigger();

    EXPECT_EQ(firstValue(QStringLiteral("select passwrd from SEG_USUARIOS where id=1")),
              StoredPassword::encode(QStringLiteral("nueva-mr")));
    EXPECT_EQ(firstValue(QStringLiteral("select ultimaFechaPass from SEG_USUARIOS where id=1")),
              daysAgo(0));
    EXPECT_EQ(security->User().Password(), "nueva-mr");
    EXPECT_EQ(security->User().UltimaFechaPass(), daysAgo(0));

    script.then([](QDialog *shown) {  // three failed checks close the dialog, nothing stored
        typeInto(shown, QStringLiteral("pass_ant"), QStringLiteral("mala"));
        typeInto(shown, QStringLiteral("pass1"), QStringLiteral("otra-clave"));
        typeInto(shown, QStringLiteral("pass2"), QStringLiteral("otra-clave"));
        // Each press is refused because the previous password is wrong, and the stored password
        // must stay unchanged.
        for (int attempt = 0; attempt < 3; ++attempt)
            press(shown, QStringLiteral("btnAceptar"));
    });
    menuEntry(QStringLiteral("CambiarClave1"))->trigger();
    EXPECT_EQ(firstValue(QStringLiteral("select passwrd from SEG_USUARIOS where id=1")),
              StoredPassword::encode(QStringLiteral("nueva-mr")));
}

TEST_P(SecurityComponentTest, SwitchDialogTurnsSecurityOffForTheNextStart)
{
    run({QStringLiteral("insert into SEG_SISTEMAS (id,nombre,path,control) values (%1,'%2',"
                        "'/otro/camino',1)")
             .arg(kPrograma)
             .arg(ProgramInfo::fileBaseName().toUpper()),
         QStringLiteral("insert into SEG_SISTEMAS (id,nombre,path,control) values "
                        "(6,'OTRO','/otro/camino',1)")});
    login("mrodriguez", "clave-mr");
    const TSecurity *security = start();
    script.then([](QDialog *shown) {
        typeInto(shown, QStringLiteral("usuario"), QStringLiteral("administrador"));
        typeInto(shown, QStringLiteral("password"), QStringLiteral("puma"));
        // The first password is refused with an error; the second turns the switch off.
        press(shown, QStringLiteral("btnDesactivar"));
        typeInto(shown, QStringLiteral("password"), QStringLiteral("pumalerto"));
        press(shown, QStringLiteral("btnDesactivar"));
    });

    menuEntry(QStringLiteral("ActivarDesactivar1"))->trigger();

    EXPECT_EQ(messages.texts(Kind::Error), QStringList{"Usuario/Password invalidos"});
    EXPECT_EQ(messages.texts(Kind::Information),
              QStringList{"Debe reiniciar el Programa para aplicar cambio en la seguridad"});
    // The switch row goes to 0 and two program rows lose control, while program 6 keeps it.
    EXPECT_EQ(firstValue(QStringLiteral("select activa from secure_imp")), "0");
    EXPECT_EQ(countRows(QStringLiteral("from SEG_SISTEMAS where control=0")), 2);
    EXPECT_EQ(firstValue(QStringLiteral("select control from SEG_SISTEMAS where id=6")), "1");
    EXPECT_TRUE(security->Active());  // the running program keeps its state
}

TEST_P(SecurityComponentTest, LookUpsAndRegistrationsWorkOnTheSecurityDatabase)
{
    login("mrodriguez", "clave-mr");
    TSecurity *security = start();

    // The description joins the login, the description column and the id, in that order.
    EXPECT_EQ(security->DescripUsuario(1), "mrodriguez - Usuario 1 - #1");
    EXPECT_EQ(security->doy_codigo_grupo(QStringLiteral("Cotizadores")), 1);
    EXPECT_TRUE(security->agrego_tarea(70, kPrograma, QStringLiteral("Emitir"), 0, true));
    // Task 70 is registered, but no group holds it yet; granting it to group 1, mrodriguez's
    // group, authorizes him.
    EXPECT_FALSE(security->UsuarioAutorizadoParaTarea(1, 70));
    security->agrego_tarea_grupo(70, 1, true);
    EXPECT_TRUE(security->UsuarioAutorizadoParaTarea(1, 70));
    EXPECT_EQ(countRows(QStringLiteral("from SEG_GRUPO_TAREA where id_tarea=70 and id_sistema=%1")
                            .arg(kPrograma)),
              1);
}

// Runs the suite on each engine the macro instantiates; the lock helpers choose their statements
// by engine.
QM_INSTANTIATE_FOR_ENGINES(SecurityComponentTest);

}  // namespace
