/*
 * Drives the security administration window's group and program dialogs through scripted dialog
 * steps, then checks the rows left in the SEG_ tables. Small helpers find tree nodes by caption,
 * press their check marks and read their states. SecurityDefinitionTest adds a local HTTP server
 * and a temporary folder. Before each test it writes the server's URL into the installation INI,
 * and after each test it removes it. The program window's update button then downloads a
 * definition from that server, and its import button reads one from a file. Each test queues its
 * steps on `script` before running the popup entry that opens the dialogs.
 */
#include "../net/http_peer.h"
#include "arbol_tareas.h"
#include "definicion_documentos.h"
#include "lista_seguridad.h"
#include "odbc_test_environment.h"
#include "security_admin_fixture.h"
#include "installation_settings.h"
#include "program_info.h"
#include "tsecurity.h"
#include "tseg_form1.h"
#include "tseg_prop_tarea.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QMouseEvent>
#include <QApplication>
#include <QTreeWidgetItemIterator>

namespace {

using Kind = RecordingMessageSink::Kind;

// Finds the single item, at any depth, whose column-0 text equals the caption. A missing or
// repeated caption fails the expectation, with the caption attached. With no match, value(0) gives
// a null item.
QTreeWidgetItem *node(QTreeWidget *tree, const char *caption)
{
    const QList<QTreeWidgetItem *> found =
        tree->findItems(QLatin1String(caption), Qt::MatchExactly | Qt::MatchRecursive);
    EXPECT_EQ(found.size(), 1) << caption;
    return found.value(0);
}

// Presses the mouse on the node's check mark, as the user toggles it.
void clickCheck(QTreeWidget *tree, const char *caption)
{
    QTreeWidgetItem *item = node(tree, caption);
    const QRect rect = tree->visualItemRect(item);
    // The point is six pixels in from the row's left edge, at its vertical middle, where the test
    // expects the check mark. Only a press is sent, with no release, so the toggle must happen on
    // the press itself.
    const QPointF point(rect.left() + 6, rect.center().y());
    QMouseEvent press(QEvent::MouseButtonPress, point, tree->viewport()->mapToGlobal(point),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // Item views receive mouse input on their viewport, so the event goes there and the global
    // position is mapped from the viewport.
    QApplication::sendEvent(tree->viewport(), &press);
}

// The states of the tree's nodes as "caption=0/1", in tree order.
QStringList states(QTreeWidget *tree)
{
    QStringList result;
    for (QTreeWidgetItemIterator it(tree); *it != nullptr; ++it)
        result << QStringLiteral("%1=%2").arg((*it)->text(0)).arg(Tseg_Prop_Tarea::estado_de(*it));
    return result;
}

using SecurityAdminProgramsTest = SecurityAdminTest;

TEST_P(SecurityAdminProgramsTest, GroupWindowSavesMembersProgramsAndTaskRights)
{
    // Seeds group 1 with program 7 and an active right on task 901 of system 5. The group window
    // therefore opens with two enabled programs, and the task window with one task already
    // checked.
    run({QStringLiteral("insert into SEG_GRUPO_PROG (id_grupo,id_programa) values (1,7)"),
         QStringLiteral("insert into SEG_GRUPO_TAREA (id_grupo,id_tarea,activa,id_sistema) values "
                        "(1,901,1,5)")});
    Tseg_Form1 &ventana = administration(QStringLiteral("Grupos"));
    select(QStringLiteral("Cotizadores"));
    QStringList toggled;
    script.then([](QDialog *group) {
        // The seeded program 7 is listed before program 5.
        EXPECT_EQ(child<ListaSeguridad>(group, "programas_grupo")->ids(), (QList<int>{7, 5}));
        drag(group, "usuarios", "usuarios_grupo", QStringLiteral("admin"));
        drag(group, "programas_grupo", "programas", QStringLiteral("FACTURACION"));
        typeInto(group, QStringLiteral("descripcion"), QStringLiteral("Cotizan"));
        auto *enabled = child<ListaSeguridad>(group, "programas_grupo");
        enabled->setCurrentItem(enabled->topLevelItem(0));
        screenshot(group, QStringLiteral("seg_fgrupo"));
        // Double-clicking the first enabled program opens the task window from inside this step.
        // The next step plays there, and only afterwards is the group window cancelled.
        emit enabled->itemDoubleClicked(enabled->topLevelItem(0), 0);
        press(group, QStringLiteral("btnCancelar"));
    });
    script.then([&toggled](QDialog *tasks) {
        auto *tree = child<ArbolTareas>(tasks, "tareas");
        EXPECT_EQ(child<QLineEdit>(tasks, "programa")->text(), ProgramInfo::fileBaseName().toUpper());
        // Before any click, only the seeded right is checked.
        EXPECT_EQ(states(tree), (QStringList{"Cotizar=1", "Aprobar=0", "Anular=0"}));
        tree->actions().first()->trigger();  // "Expandir Todo"
        // Each click changes all three states together: Aprobar turns all on, Cotizar turns all
        // off, and Anular turns all on again. That is the trace compared at the end.
        clickCheck(tree, "Aprobar");
        toggled << states(tree).join(' ');
        clickCheck(tree, "Cotizar");
        toggled << states(tree).join(' ');
        clickCheck(tree, "Anular");
        toggled << states(tree).join(' ');
        screenshot(tasks, QStringLiteral("seg_prop_tarea"));
        press(tasks, QStringLiteral("btnAceptar"));
    });

    // Both queued steps play during this call, in the order the two dialogs appear.
    run(ventana.popup_grupos, QStringLiteral("Propiedades"));

    // mid(1) drops the first recorded title, which was shown before this test opened the group
    // window.
    EXPECT_EQ(script.titles().mid(1),
              (QStringList{"Propiedades de Cotizadores", "Tareas del Programa"}));
    EXPECT_EQ(toggled, (QStringList{"Cotizar=1 Aprobar=1 Anular=1", "Cotizar=0 Aprobar=0 Anular=0",
                                    "Cotizar=1 Aprobar=1 Anular=1"}));
    // written at the task window's OK although the group window was cancelled
    EXPECT_EQ(countRows(QStringLiteral("from SEG_GRUPO_TAREA where id_grupo=1 and activa=1 and "
                                       "id_tarea in (901,902,903)")),
              3);
    // Task 904 stays inactive, so only the tasks the window shows are written.
    EXPECT_EQ(countRows(QStringLiteral("from SEG_GRUPO_TAREA where id_grupo=1 and id_tarea=904 "
                                       "and activa=1")),
              0);
    // Two members and the program 7 link remain, because the drags made in the cancelled group
    // window were discarded.
    EXPECT_EQ(countRows(QStringLiteral("from SEG_GRUPO_USER where id_grupo=1")), 2);
    EXPECT_EQ(countRows(QStringLiteral("from SEG_GRUPO_PROG where id_grupo=1 and id_programa=7")), 1);

    // A second pass over the same group, accepted this time: admin joins and FACTURACION leaves
    // through the buttons.
    select(QStringLiteral("Cotizadores"));
    script.then([](QDialog *group) {  // the buttons between the lists move rows as drags do
        moveWithButton(group, "usuarios", QStringLiteral("admin"), "agregar_usuarios_grupo");
        moveWithButton(group, "programas_grupo", QStringLiteral("FACTURACION"), "quitar_programas_grupo");
        typeInto(group, QStringLiteral("descripcion"), QStringLiteral("Cotizan"));
        press(group, QStringLiteral("btnAceptar"));
    });
    run(ventana.popup_grupos, QStringLiteral("Propiedades"));

    EXPECT_EQ(firstValue(QStringLiteral("select descripcion from SEG_GRUPOS where id=1")), "Cotizan");
    // There are now three members, and the only program left is 5, so FACTURACION was the row for
    // program 7.
    EXPECT_EQ(countRows(QStringLiteral("from SEG_GRUPO_USER where id_grupo=1")), 3);
    EXPECT_EQ(firstValue(QStringLiteral("select id_programa from SEG_GRUPO_PROG where id_grupo=1")),
              "5");
    EXPECT_EQ(countRows(QStringLiteral("from SEG_GRUPO_PROG where id_grupo=1")), 1);
}

TEST_P(SecurityAdminProgramsTest, ProgramWindowReadsItsEditsAsThePolicy)
{
    // The cases run in order against the same program row, so each expectation starts from what
    // the previous case stored.
    const struct
    {
        const char *seconds;
        const char *minimum;
        const char *maximum;
        bool askChange;
        const char *days;
        QString refusal;
        const char *stored;  // segundos, minPass, maxPass, cambiarPass, diasParaCambioPass
    } cases[] = {
        {"   60", "8", "12", true, "30", QString(), "60|8|12|1|30"},
        {"diez", " 4x", "", true, "15", QString(), "0|4|0|1|15"},
        {"-5", "8", "0", false, "45", QString(), "0|8|0|0|0"},
        {"60", "8", "6", true, "30",
         QStringLiteral("El minimo de caracteres no puede superar el maximo"), "0|8|0|0|0"},
    };
    Tseg_Form1 &ventana = administration(QStringLiteral("Sistemas"));
    // Worked: "diez" stores 0 seconds, " 4x" stores 4 and an empty maximum stores 0. With the
    // check off, the typed 45 days are stored as 0. The last case is refused because the minimum
    // of 8 exceeds the maximum of 6, so the row stays as the third case left it.
    for (const auto &c : cases) {
        messages.clear();
        select(ProgramInfo::fileBaseName().toUpper());
        script.then([&c](QDialog *shown) {
            child<QCheckBox>(shown, "chkCambioPass")->setChecked(c.askChange);
            typeInto(shown, QStringLiteral("segundos"), QLatin1String(c.seconds));
            typeInto(shown, QStringLiteral("txtMinPass"), QLatin1String(c.minimum));
            typeInto(shown, QStringLiteral("txtMaxPass"), QLatin1String(c.maximum));
            typeInto(shown, QStringLiteral("txtCantidadDias"), QLatin1String(c.days));
            press(shown, QStringLiteral("btnAceptar"));
            // A refused OK leaves the window open; rejecting it lets the popup run return so the
            // next case can start.
            if (shown->isVisible())
                shown->reject();
        });
        run(ventana.popup_sistemas, QStringLiteral("Propiedades"));
        EXPECT_EQ(messages.texts(Kind::Error),
                  c.refusal.isEmpty() ? QStringList{} : QStringList{c.refusal})
            << c.seconds;
        EXPECT_EQ(firstValue(QStringLiteral("select segundos || '|' || minPass || '|' || maxPass "
                                            "|| '|' || cambiarPass || '|' || diasParaCambioPass "
                                            "from SEG_SISTEMAS where id=5")),
                  c.stored)
            << c.seconds;
    }
}

TEST_P(SecurityAdminProgramsTest, ProgramWindowShowsThePolicyAndSavesItsGroups)
{
    // Seeds values for the window to display instead of the defaults.
    run({QStringLiteral("update SEG_SISTEMAS set segundos=45, minPass=6 where id=5")});
    Tseg_Form1 &ventana = administration(QStringLiteral("Sistemas"));
    select(ProgramInfo::fileBaseName().toUpper());
    script.then([](QDialog *shown) {
        // The seconds field is expected to show the value with a leading space.
        EXPECT_EQ(child<QLineEdit>(shown, "segundos")->text(), " 45");
        EXPECT_EQ(child<QLineEdit>(shown, "txtMinPass")->text(), "6");
        EXPECT_TRUE(child<QCheckBox>(shown, "autentica")->isChecked());
        drag(shown, "grupos", "grupos_programa", QStringLiteral("Operaciones"));
        screenshot(shown, QStringLiteral("seg_programa"));
        press(shown, QStringLiteral("btnAceptar"));
    });

    run(ventana.popup_sistemas, QStringLiteral("Propiedades"));

    EXPECT_EQ(script.titles().last(), "Propiedades de " + ProgramInfo::fileBaseName().toUpper());
    // Group 3 comes from the drag; group 1 must already be linked to program 5 for the count to
    // reach 2.
    EXPECT_EQ(countRows(QStringLiteral("from SEG_GRUPO_PROG where id_programa=5 and id_grupo in (1,3)")),
              2);
}

TEST_P(SecurityAdminProgramsTest, OnlyTheRunningExecutablesProgramOpens)
{
    TSecurity *security =
        loginAs(QStringLiteral("admin"), InstallationSettings::databaseAdminPassword());
    window = std::make_unique<Tseg_Form1>();
    // An empty program name makes the window list every registered program, not only the running
    // one.
    ASSERT_TRUE(window->cargo_form(QString(), security, 0));  // no running program: all listed
    showNode(QStringLiteral("Sistemas"));
    EXPECT_EQ(listCaptions(), (QStringList{"FACTURACION", ProgramInfo::fileBaseName().toUpper()}));
    select(QStringLiteral("FACTURACION"));

    // FACTURACION is not the running executable, so its Propiedades opens no window: no step was
    // queued and only one title is recorded.
    run(window->popup_sistemas, QStringLiteral("Propiedades"));

    EXPECT_EQ(script.pending(), 0);
    EXPECT_EQ(script.titles().size(), 1);  // the login only
}

// The vendor's web server is a real HTTP server on 127.0.0.1 named by the installation setting.
class SecurityDefinitionTest : public SecurityAdminTest
{
protected:
    void SetUp() override
    {
        // Points the installation setting at the local server. Then it seeds an old component 1 of
        // program 5, linked to task 901, and a component of program 7. The tests can then see
        // which rows a definition replaces and which it leaves.
        SecurityAdminTest::SetUp();
        const QString system = OdbcTestEnvironment::instance().settingsRoot() + "/system";
        ASSERT_TRUE(QDir().mkpath(system));
        QSettings(system + "/cotizaciones.ini", QSettings::IniFormat)
            .setValue(QStringLiteral("Instalacion/VendorWebServer"), server.url(QString()));
        run({QStringLiteral("insert into SEG_COMPONENTES (id,sistema,form,componente) values "
                            "(1,5,'Viejo','Viejo')"),
             QStringLiteral("insert into SEG_TAREA_COMP (tarea,componente,sistema) values (901,1,5)"),
             QStringLiteral("insert into SEG_COMPONENTES (id,sistema,form,componente) values "
                            "(1,7,'Otro','Otro')")});
    }

    void TearDown() override
    {
        // Removes the key so that later tests do not reach a server that no longer runs.
        const QString system = OdbcTestEnvironment::instance().settingsRoot() + "/system";
        QSettings(system + "/cotizaciones.ini", QSettings::IniFormat)
            .remove(QStringLiteral("Instalacion/VendorWebServer"));
        SecurityAdminTest::TearDown();
    }

    // Presses the button in the program's properties window; `then` plays the dialog it opens.
    void pressInProgramWindow(const QString &button, DialogScript::Step then = {})
    {
        Tseg_Form1 &ventana = administration(QStringLiteral("Sistemas"));
        select(ProgramInfo::fileBaseName().toUpper());
        // The button's own dialog opens while press runs and plays the optional step queued after
        // this one; the properties window is rejected once press returns.
        script.then([button](QDialog *shown) {
            press(shown, button);
            shown->reject();
        });
        if (then)
            script.then(std::move(then));
        run(ventana.popup_sistemas, QStringLiteral("Propiedades"));
    }

    void update()
    {
        pressInProgramWindow(QStringLiteral("btnActualizar"));
        // Exactly one request must reach the server, and it must be for the fixed definition path.
        const QList<HttpPeer::Request> requests = server.takeRequests();
        ASSERT_EQ(requests.size(), 1);
        EXPECT_EQ(requests.first().path, "/seguridad/security.xml");
    }

    // Imports the file through "Importar archivo…"; an empty path cancels the file dialog.
    void importFile(const QString &path)
    {
        pressInProgramWindow(QStringLiteral("btnImportar"), [path](QDialog *shown) {
            auto *files = qobject_cast<QFileDialog *>(shown);
            ASSERT_NE(files, nullptr);
            // A native file dialog is not a QDialog the script can play, so the window must ask
            // for Qt's own.
            EXPECT_TRUE(files->testOption(QFileDialog::DontUseNativeDialog));
            if (path.isEmpty()) {
                files->reject();
                return;
            }
            files->selectFile(path);
            shown->accept();  // QFileDialog::accept, as its "Abrir" button
        });
        // No queued step is left, which shows that the file dialog really appeared.
        EXPECT_EQ(script.pending(), 0);
    }

    QString file(const QByteArray &contents)
    {
        // Writes the bytes into the temporary folder and returns the file's path.
        return definicion_documentos::archivo(folder, QStringLiteral("security.xml"), contents);
    }

    QString rows(const QString &select)
    {
        // Joins the first column of every row with ';'; a query with no rows gives an empty
        // string.
        QStringList values;
        auto query = this->query();
        query->setSQL({select});
        for (query->setActive(true); !query->Eof(); query->Next())
            values << query->Fields(0).AsString();
        return values.join(';');
    }

    HttpPeer server;
    QTemporaryDir folder;
};

TEST_P(SecurityDefinitionTest, DefinitionReplacesTheSectionsItHolds)
{
    // Two sections name program 5. The test expects the later one to replace components and links
    // while tasks stay as they were. The empty COMPONENTES of program 7 is expected to leave that
    // program's row in place.
    server.enqueue(QByteArray(R"(<?xml version="1.0" encoding="UTF-8"?>
<SEGURIDAD>
  <PROGRAMA NUM="5"><TAREAS><T NUM="1"><NOMBRE>Vieja</NOMBRE></T></TAREAS></PROGRAMA>
  <PROGRAMA NUM="7"><COMPONENTES/></PROGRAMA>
  <PROGRAMA NUM="5">
    <COMPONENTES>
      <C NUM="20"><FORM>frmCotizacion</FORM><COMPONENTE>btnAprobar</COMPONENTE>
        <PROPIEDAD>Enabled</PROPIEDAD><VALORSI>True</VALORSI><VALORNO>False</VALORNO>
        <TEXTO>O'Brien %4</TEXTO></C>
      <C NUM="21"><FORM>frmCotizacion</FORM><COMPONENTE>btnAnular</COMPONENTE></C>
    </COMPONENTES>
    <TAREAS_COMPONENTES>
      <L><TAREA>902</TAREA><COMPONENTE>20</COMPONENTE></L>
      <L><COMPONENTE>21</COMPONENTE></L>
    </TAREAS_COMPONENTES>
  </PROGRAMA>
</SEGURIDAD>)"));

    update();

    EXPECT_TRUE(messages.messages().isEmpty());
    // The quote and the %4 in TEXTO come back verbatim, and component 21 without TEXTO ends in an
    // empty field.
    EXPECT_EQ(rows(QStringLiteral("select id || ',' || componente || ',' || texto from "
                                  "SEG_COMPONENTES where sistema=5 order by id")),
              "20,btnAprobar,O'Brien %4;21,btnAnular,");
    // The link line without TAREA is expected with task 902, the task of the line before it. The
    // old link of component 1 is gone.
    EXPECT_EQ(rows(QStringLiteral("select tarea || ',' || componente from SEG_TAREA_COMP "
                                  "where sistema=5 order by componente")),
              "902,20;902,21");
    EXPECT_EQ(countRows(QStringLiteral("from SEG_TAREAS where sistema=5")), 5);  // untouched
    EXPECT_EQ(countRows(QStringLiteral("from SEG_COMPONENTES where sistema=7")), 1);
}

// An answer that is not XML says nothing; one that is XML but cannot be applied says why.
TEST_P(SecurityDefinitionTest, UnusableAnswersChangeNothing)
{
    const struct
    {
        HttpPeer::Answer answer;
        QStringList information;
        QStringList errors;
    } cases[] = {
        {{200, "<SEGURIDAD><PROGRAMA NUM=\"7\"><TAREAS/></PROGRAMA></SEGURIDAD>", {}},
         {"No hay informacion para la seguridad de la aplicacion seleccionada"}, {}},
        {{200, "esto no es XML <", {}}, {}, {}},
        {{404, "<SEGURIDAD><PROGRAMA NUM=\"5\"><TAREAS/></PROGRAMA></SEGURIDAD>", {}}, {}, {}},
        {{200, definicion_documentos::definicion(definicion_documentos::kComponente,
                                                 definicion_documentos::kTarea,
                                                 "<L><TAREA>once</TAREA></L>"), {}},
         {},
         {"No se pudo aplicar la definición de seguridad descargada: línea 14: TAREA «once» no "
          "es un número entero"}},
    };
    // Only program 7 gives an information message; non-XML text and a 404 answer say nothing; a
    // non-integer TAREA reports its line. Every case must leave the SetUp counts of 5 tasks, 1
    // component and 1 link.
    for (const auto &c : cases) {
        messages.clear();
        server.enqueue(c.answer);
        update();
        EXPECT_EQ(messages.texts(Kind::Information), c.information);
        EXPECT_EQ(messages.texts(Kind::Error), c.errors);
        EXPECT_EQ(countRows(QStringLiteral("from SEG_TAREAS where sistema=5")), 5);
        EXPECT_EQ(countRows(QStringLiteral("from SEG_COMPONENTES where sistema=5")), 1);
        EXPECT_EQ(countRows(QStringLiteral("from SEG_TAREA_COMP where sistema=5")), 1);
    }
}

TEST_P(SecurityDefinitionTest, AFileGivesTheRowsOfTheSameDownload)
{
    // ASSERT_NE makes sure the download changed the rows; otherwise the final equality would prove
    // nothing.
    const QStringList before = definicion_documentos::filas_de_seguridad(db);
    server.enqueue(definicion_documentos::definicion_completa());
    update();
    const QStringList downloaded = definicion_documentos::filas_de_seguridad(db);
    ASSERT_NE(downloaded, before);
    // Emptying program 5's rows makes the import rebuild them from nothing.
    run({QStringLiteral("delete from SEG_COMPONENTES where sistema=5"),
         QStringLiteral("delete from SEG_TAREAS where sistema=5"),
         QStringLiteral("delete from SEG_TAREA_COMP where sistema=5")});

    // Imports the same bytes as the download, read from a file this time.
    importFile(file(definicion_documentos::definicion_completa()));

    EXPECT_EQ(definicion_documentos::filas_de_seguridad(db), downloaded);
}

TEST_P(SecurityDefinitionTest, ImportingAFileSaysWhatItLoadedOrWhyNot)
{
    const QString loaded = QStringLiteral("Se importó la definición de seguridad de %1:\n");
    const QString reachesUsers =
        QStringLiteral("Los usuarios la tendrán la próxima vez que inicien el programa.");
    const struct
    {
        const char *name;
        QByteArray contents;  // empty: the file dialog is cancelled
        QString information;  // %1: the file
        QString error;
        int components;  // of program 5 afterwards
    } cases[] = {
        {"cancelled", {}, {}, {}, 1},
        {"other program", "<SEGURIDAD><PROGRAMA NUM=\"7\"><TAREAS/></PROGRAMA></SEGURIDAD>",
         "No hay informacion para la seguridad de la aplicacion seleccionada", {}, 1},
        {"not XML", "esto no es XML <", {},
         "No se pudo importar %1: línea 1, columna 1: el texto no es XML válido (Start tag "
         "expected.)",
         1},
        {"text too long",
         definicion_documentos::definicion("<C NUM=\"21\"><PROPIEDAD>" + QByteArray(51, 'p') +
                                           "</PROPIEDAD></C>"),
         {}, "No se pudo importar %1: línea 6: PROPIEDAD tiene 51 caracteres y admite hasta 50", 1},
        {"components only",
         "<SEGURIDAD><PROGRAMA NUM=\"5\"><COMPONENTES><C NUM=\"3\"/></COMPONENTES></PROGRAMA>"
         "</SEGURIDAD>",
         loaded + "- tareas: sin cambios (no figuran en el archivo)\n- componentes: 1\n"
                  "- vínculos entre tareas y componentes: sin cambios (no figuran en el archivo)\n" +
             reachesUsers,
         {}, 1},
        {"whole definition", definicion_documentos::definicion(),
         loaded + "- tareas: 2\n- componentes: 2\n- vínculos entre tareas y componentes: 2\n" +
             reachesUsers,
         {}, 2},
    };
    for (const auto &c : cases) {
        messages.clear();
        // Empty contents give an empty path, which importFile plays as a cancelled file dialog.
        const QString path = c.contents.isEmpty() ? QString() : file(c.contents);
        // Unlike the download, an unreadable file reports its line and column. In "components
        // only", C NUM=3 replaces the old component, so the count stays 1 while tasks and links
        // report no change. Only the whole definition sets tasks to 2; the other cases keep 5.
        importFile(path);
        EXPECT_EQ(messages.texts(Kind::Information),
                  c.information.isEmpty() ? QStringList{} : QStringList{c.information.arg(path)})
            << c.name;
        EXPECT_EQ(messages.texts(Kind::Error),
                  c.error.isEmpty() ? QStringList{} : QStringList{c.error.arg(path)})
            << c.name;
        EXPECT_EQ(countRows(QStringLiteral("from SEG_COMPONENTES where sistema=5")), c.components)
            << c.name;
        EXPECT_EQ(countRows(QStringLiteral("from SEG_TAREAS where sistema=5")),
                  c.components == 2 ? 2 : 5)
            << c.name;
    }
}

}  // namespace

// Both suites run only on SQLite.
QM_INSTANTIATE_FOR_SQLITE(SecurityAdminProgramsTest);
QM_INSTANTIATE_FOR_SQLITE(SecurityDefinitionTest);
