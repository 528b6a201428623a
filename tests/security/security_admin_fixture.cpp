/*
 * Fixture and helpers for driving the security administration window. SetUp creates the security
 * tables, with this test executable registered as program 5, plus users, groups and a task tree.
 * loginAs scripts the login window before calling Inicializar and records end-of-program requests
 * instead of letting them reach the application. administration logs in as admin, loads Tseg_Form1
 * for program 5 and clicks a tree node. The free helpers select, drag or move rows between
 * ListaSeguridad lists of a dialog.
 */
#include "security_admin_fixture.h"

#include "installation_settings.h"
#include "lista_seguridad.h"
#include "program_info.h"
#include "stored_password.h"
#include "tsecure_imp.h"
#include "tsecurity.h"
#include "tsecurity_database.h"
#include "tseg_form1.h"

#include <QCoreApplication>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QTreeWidget>

void SecurityAdminTest::SetUp()
{
    EngineTest::SetUp();
    // Setup stops here when the engine is skipped or failed, since prepareTables needs the
    // database.
    if (IsSkipped() || HasFatalFailure())
        return;
    prepareTables();
    owner.menuBar()->addMenu(QStringLiteral("Listados"));
    // Messages raised during setup are dropped so tests see only their own.
    messages.clear();
}

void SecurityAdminTest::TearDown()
{
    // The window is destroyed before the base class tears down the database.
    window.reset();
    EngineTest::TearDown();
}

// Groups: 0 Administradores (with admin), 1 Cotizadores (program 5), 3 Operaciones. Tasks of
// program 5: Cotizar > Aprobar > Anular, and an unnamed task under Cotizar hiding Oculta.
void SecurityAdminTest::prepareTables()
{
    TSecureImp interruptor(&db);
    interruptor.seguridad_esta_activada(alias);
    // Switches security on for every row of secure_imp.
    EngineTest::run({QStringLiteral("update secure_imp set activa=1")});
    TSegParams params;
    // The configured level is passed to preparo_base as both of its level arguments.
    int nivel = interruptor.leo_config_seguridad(params);
    TSecurityDatabase base(&db, interruptor);
    base.creo_tablas_seguridad(exePath());
    // Program 5 is registered under this executable's uppercased base name and path. Program 7 is
    // a second program with a fixed path.
    EngineTest::run(
        {QStringLiteral("insert into SEG_SISTEMAS (id,nombre,path,control,segundos) "
                        "values (%1,'%2','%3',1,0)")
             .arg(kPrograma)
             .arg(ProgramInfo::fileBaseName().toUpper(), exePath()),
         QStringLiteral("insert into SEG_SISTEMAS (id,nombre,path,control,segundos) "
                        "values (%1,'FACTURACION','/opt/otro/facturacion',1,0)")
             .arg(kOtroPrograma)});
    base.preparo_base(exePath(), nivel, nivel);
    // Zeroes the password-change and length settings on every registered program.
    EngineTest::run({QStringLiteral("update SEG_SISTEMAS set cambiarPass=0, diasParaCambioPass=0, "
                                    "minPass=0, maxPass=0")});
    // Both users share the same encoded password.
    const QString password = StoredPassword::encode(QStringLiteral("clave-1"));
    EngineTest::run(
        {QStringLiteral("insert into SEG_USUARIOS (id,usuario,passwrd,descripcion,mail,"
                        "ultimaFechaPass) values (1,'mrodriguez','%1','Marta Rodriguez',"
                        "'mr@example.com','20991231')")
             .arg(password),
         QStringLiteral("insert into SEG_USUARIOS (id,usuario,passwrd,descripcion,mail,"
                        "ultimaFechaPass) values (2,'lfernandez','%1','Luis Fernandez',"
                        "'lf@example.com','20991231')")
             .arg(password),
         QStringLiteral("insert into SEG_GRUPOS (id,nombre) values (1,'Cotizadores')"),
         QStringLiteral("insert into SEG_GRUPOS (id,nombre) values (3,'Operaciones')"),
         QStringLiteral("insert into SEG_GRUPO_USER (id_usuario,id_grupo) values (1,1)"),
         QStringLiteral("insert into SEG_GRUPO_USER (id_usuario,id_grupo) values (2,1)"),
         QStringLiteral("insert into SEG_GRUPO_PROG (id_grupo,id_programa) values (1,5)"),
         QStringLiteral("insert into SEG_TAREAS (id,sistema,nombre,padre,reservado) values "
                        "(901,5,'Cotizar',0,0)"),
         QStringLiteral("insert into SEG_TAREAS (id,sistema,nombre,padre,reservado) values "
                        "(902,5,'Aprobar',901,0)"),
         QStringLiteral("insert into SEG_TAREAS (id,sistema,nombre,padre,reservado) values "
                        "(903,5,'Anular',902,0)"),
         QStringLiteral("insert into SEG_TAREAS (id,sistema,nombre,padre,reservado) values "
                        "(904,5,'',901,0)"),
         QStringLiteral("insert into SEG_TAREAS (id,sistema,nombre,padre,reservado) values "
                        "(905,5,'Oculta',904,0)")});
}

QString SecurityAdminTest::exePath()
{
    return QCoreApplication::applicationFilePath();
}

TSecurity *SecurityAdminTest::loginAs(const QString &login, const QString &password)
{
    auto *security = new TSecurity(&owner);
    // Cuts the signal's link to the application and records the requested code instead.
    QObject::disconnect(security, &TSecurity::terminacionSolicitada, qApp, nullptr);
    QObject::connect(security, &TSecurity::terminacionSolicitada,
                     [this](int code) { terminations << code; });
    // Queued before Inicializar, so the script fills and accepts the login window that the call
    // opens.
    script.thenType({{QStringLiteral("edtUsuario"), login},
                     {QStringLiteral("edtPassword"), password}},
                    QStringLiteral("btnAceptar"));
    security->Inicializar(alias, QString(), QString(), true);
    return security;
}

Tseg_Form1 &SecurityAdminTest::administration(const QString &node)
{
    // The administrator logs in with the installation's database administrator password.
    TSecurity *security =
        loginAs(QStringLiteral("admin"), InstallationSettings::databaseAdminPassword());
    // Replaces any earlier window. The fixture owns it.
    window = std::make_unique<Tseg_Form1>();
    EXPECT_TRUE(window->cargo_form(QString(), security, kPrograma));
    showNode(node);
    return *window;
}

void SecurityAdminTest::showNode(const QString &node)
{
    // Searches the whole tree and requires exactly one match, then emits the click the window
    // reacts to.
    const QList<QTreeWidgetItem *> found =
        window->arbol->findItems(node, Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_EQ(found.size(), 1) << node.toStdString();
    emit window->arbol->itemClicked(found.first(), 0);
}

void SecurityAdminTest::select(const QString &caption)
{
    // Only top-level rows of the list are searched.
    const QList<QTreeWidgetItem *> found = window->lista->findItems(caption, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << caption.toStdString();
    window->lista->setCurrentItem(found.first());
}

QStringList captions(const QTreeWidget *list)
{
    QStringList result;
    // Only top-level rows and their first column are read.
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        result << list->topLevelItem(i)->text(0);
    return result;
}

void drag(QDialog *dialog, const char *from, const char *to, const QString &caption)
{
    auto *source = child<ListaSeguridad>(dialog, from);
    auto *target = child<ListaSeguridad>(dialog, to);
    const QList<QTreeWidgetItem *> rows = source->findItems(caption, Qt::MatchExactly);
    ASSERT_EQ(rows.size(), 1) << caption.toStdString();
    source->setCurrentItem(rows.first());
    // A list must refuse itself as source and accept its partner before recibo_de moves the row.
    EXPECT_FALSE(target->acepta_origen(target));
    ASSERT_TRUE(target->acepta_origen(source));
    EXPECT_TRUE(target->recibo_de(*source));
    EXPECT_EQ(target->findItems(caption, Qt::MatchExactly).size(), 1);
    EXPECT_TRUE(source->findItems(caption, Qt::MatchExactly).isEmpty());
}

void moveWithButton(QDialog *dialog, const char *from, const QString &caption, const char *button)
{
    auto *source = child<ListaSeguridad>(dialog, from);
    const QList<QTreeWidgetItem *> rows = source->findItems(caption, Qt::MatchExactly);
    ASSERT_EQ(rows.size(), 1) << caption.toStdString();
    source->setCurrentItem(rows.first());
    // Only checks that the row left the source list, not where it went.
    press(dialog, QString::fromLatin1(button));
    EXPECT_TRUE(source->findItems(caption, Qt::MatchExactly).isEmpty()) << caption.toStdString();
}

namespace {

QAction *entryOf(QMenu *popup, const QString &entry)
{
    // The first action whose text matches wins. A missing entry records a non-fatal failure and
    // gives null.
    for (QAction *action : popup->actions())
        if (action->text() == entry)
            return action;
    ADD_FAILURE() << "no entry " << entry.toStdString();
    return nullptr;
}

}  // namespace

void SecurityAdminTest::run(QMenu *popup, const QString &entry)
{
    // Emitted first, so handlers that set up or hide entries run as they would when the menu
    // opens.
    emit popup->aboutToShow();
    if (QAction *action = entryOf(popup, entry))
        action->trigger();
}

bool SecurityAdminTest::entryVisible(QMenu *popup, const QString &entry)
{
    emit popup->aboutToShow();
    QAction *action = entryOf(popup, entry);
    // A missing entry counts as not visible.
    return action != nullptr && action->isVisible();
}

QStringList SecurityAdminTest::listCaptions() const
{
    return captions(window->lista);
}

void SecurityAdminTest::screenshot(QDialog *dialog, const QString &name)
{
    const QString folder = qEnvironmentVariable("QM_SCREENSHOT_DIR");
    // No screenshot is saved unless the folder variable is set.
    if (folder.isEmpty())
        return;
    const QString scale = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1"));
    EXPECT_TRUE(dialog->grab().save(QStringLiteral("%1/%2@%3.png").arg(folder, name, scale)));
}
