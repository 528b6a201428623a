/*
 * Drives the user and group side of the security administration window with scripted dialogs, and
 * checks the rows written to SEG_USUARIOS, SEG_GRUPOS and their link tables. The tests cover
 * opening the window from the main menu and refusing a non-administrator. They also cover the rows
 * each tree node lists, creating users and groups with their validation messages, and editing a
 * user's properties. Deletion is covered too: it asks for confirmation, but user 0 and group 0 are
 * spared. The ids checked come from the seeded data: admin is user 0, mrodriguez 1 and lfernandez
 * 2, while the groups Administradores, Cotizadores and Operaciones are 0, 1 and 3.
 */
#include "installation_settings.h"
#include "lista_seguridad.h"
#include "program_info.h"
#include "security_admin_fixture.h"
#include "stored_password.h"
#include "tsecurity.h"
#include "tseg_form1.h"

#include <QAction>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QTreeWidget>

namespace {

using Kind = RecordingMessageSink::Kind;

// Shared by the new-user and user-properties tests, both of which submit unequal passwords.
const QString kNotConfirmed = QStringLiteral(
    "La contraseña no se confirmo correctamente. Asegurese que la Contraseña y la confirmacion "
    "sean identicas");

using SecurityAdminUsersTest = SecurityAdminTest;

TEST_P(SecurityAdminUsersTest, AdministratorOpensTheWindowFromTheSecurityMenu)
{
    loginAs(QStringLiteral("admin"), InstallationSettings::databaseAdminPassword());
    script.then([](QDialog *shown) {
        auto *arbol = child<QTreeWidget>(shown, "arbol");
        ASSERT_EQ(arbol->topLevelItemCount(), 1);
        QTreeWidgetItem *root = arbol->topLevelItem(0);
        EXPECT_EQ(root->text(0), "Seguridad");
        EXPECT_TRUE(root->isExpanded());
        EXPECT_EQ(QStringList({root->child(0)->text(0), root->child(1)->text(0),
                               root->child(2)->text(0)}),
                  (QStringList{"Usuarios", "Grupos", "Sistemas"}));
        EXPECT_EQ(captions(child<QTreeWidget>(shown, "lista")),
                  (QStringList{"Usuarios", "Grupos", "Sistemas"}));
        // Clicking Usuarios before the screenshot fills the list with that node's rows.
        emit arbol->itemClicked(root->child(0), 0);
        screenshot(shown, QStringLiteral("seg_form1"));
        shown->reject();
    });

    // The menu entry opens the window modally, so the step queued above plays inside this call.
    owner.menuBar()->findChild<QAction *>(QStringLiteral("AdministrarSeguridad1"))->trigger();

    // One title comes from the login and one from the window.
    ASSERT_EQ(script.titles().size(), 2);
    EXPECT_EQ(script.titles().last(),
              "Seguridad Quorvanta - Sistema: " + ProgramInfo::fileBaseName().toUpper());
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_P(SecurityAdminUsersTest, WindowRefusesAUserWhoIsNotAnAdministrator)
{
    TSecurity *security = loginAs(QStringLiteral("mrodriguez"), QStringLiteral("clave-1"));
    Tseg_Form1 refused;

    // mrodriguez is not an administrator: loading fails, the error is shown, termination with code
    // 0 is requested and the list stays empty.
    EXPECT_FALSE(refused.cargo_form(QString(), security, kPrograma));

    EXPECT_EQ(messages.texts(Kind::Error),
              QStringList{"Usuario no tiene derechos de Administrador"});
    EXPECT_EQ(terminations, QList<int>{0});
    EXPECT_EQ(refused.lista->topLevelItemCount(), 0);
}

TEST_P(SecurityAdminUsersTest, ListsShowEachKindOfRowAndOnlyTheRunningProgram)
{
    const struct
    {
        const char *node;
        QStringList rows;
    } cases[] = {
        {"Usuarios", {"admin", "lfernandez", "mrodriguez"}},
        {"Grupos", {"Administradores", "Cotizadores", "Operaciones"}},
        {"Sistemas", {ProgramInfo::fileBaseName().toUpper()}},
        {"Seguridad", {"Usuarios", "Grupos", "Sistemas"}},
    };
    // The cases run in order on one window. Sistemas shows only the running program, unlike a
    // window loaded with an empty program name. The root node lists its three children.
    administration();
    for (const auto &c : cases) {
        showNode(QLatin1String(c.node));
        EXPECT_EQ(listCaptions(), c.rows) << c.node;
    }
}

TEST_P(SecurityAdminUsersTest, NewUserWindowChecksEachUserAndStaysOpenForTheNext)
{
    // Sets length limits of 6 and 10, which the third case's five-letter password falls below.
    run({QStringLiteral("update SEG_SISTEMAS set minPass=6, maxPass=10 where id=5")});
    const struct
    {
        const char *login;
        const char *pass1;
        const char *pass2;
        QString message;
    } cases[] = {
        {"mrodriguez", "secreto1", "secreto1", QStringLiteral("Usuario ya existe")},
        {"pgomez", "secreto1", "secreto2", kNotConfirmed},
        {"pgomez", "corta", "corta",
         QStringLiteral("La contraseña no cumple con los largos establecidos, Largo mayor a: 6 "
                        "y menor que: 10")},
        {"pgomez", "secreto1", "secreto1", QString()},
    };
    Tseg_Form1 &ventana = administration(QStringLiteral("Usuarios"));
    // The four cases share one dialog: an existing login, unequal passwords, a password too short,
    // and finally a valid user that is saved.
    script.then([&cases, this](QDialog *shown) {
        auto *crear = child<QPushButton>(shown, "btnCrear");
        // Crear starts disabled and becomes enabled once the fields are filled.
        EXPECT_FALSE(crear->isEnabled());
        EXPECT_EQ(child<QLineEdit>(shown, "pass1")->echoMode(), QLineEdit::Password);
        EXPECT_EQ(child<QLineEdit>(shown, "pass2")->echoMode(), QLineEdit::Password);
        for (const auto &c : cases) {
            messages.clear();
            typeInto(shown, QStringLiteral("usuario"), QLatin1String(c.login));
            typeInto(shown, QStringLiteral("nombre"), QStringLiteral("Pedro Gomez"));
            typeInto(shown, QStringLiteral("pass1"), QLatin1String(c.pass1));
            typeInto(shown, QStringLiteral("pass2"), QLatin1String(c.pass2));
            typeInto(shown, QStringLiteral("mail"), QStringLiteral("pg@example.com"));
            EXPECT_TRUE(crear->isEnabled());
            press(shown, QStringLiteral("btnCrear"));
            EXPECT_EQ(messages.texts(Kind::Error),
                      c.message.isEmpty() ? QStringList{} : QStringList{c.message})
                << c.login;
        }
        // After the successful case the dialog is still open with an empty form and Crear disabled
        // again, ready for the next user.
        EXPECT_TRUE(shown->isVisible());
        EXPECT_TRUE(child<QLineEdit>(shown, "usuario")->text().isEmpty());
        EXPECT_FALSE(crear->isEnabled());
        screenshot(shown, QStringLiteral("seg_frmusuario"));
        press(shown, QStringLiteral("btnCerrar"));
    });

    run(ventana.popup_usuarios, QStringLiteral("Usuario Nuevo..."));

    EXPECT_EQ(script.titles().last(), "Usuario Nuevo");
    // The password is stored encoded; the new user gets id 3 and no groups.
    EXPECT_EQ(firstValue(QStringLiteral("select passwrd from SEG_USUARIOS where usuario='pgomez'")),
              StoredPassword::encode(QStringLiteral("secreto1")));
    EXPECT_EQ(firstValue(QStringLiteral("select id from SEG_USUARIOS where usuario='pgomez'")), "3");
    EXPECT_EQ(countRows(QStringLiteral("from SEG_GRUPO_USER where id_usuario=3")), 0);
    EXPECT_TRUE(listCaptions().contains(QStringLiteral("pgomez")));
}

TEST_P(SecurityAdminUsersTest, UserPropertiesSaveNamePasswordAndGroups)
{
    Tseg_Form1 &ventana = administration(QStringLiteral("Usuarios"));
    select(QStringLiteral("mrodriguez"));
    // A regular user's Propiedades entry is visible, unlike admin's below.
    ASSERT_TRUE(entryVisible(ventana.popup_usuarios, QStringLiteral("Propiedades")));
    script.then([this](QDialog *shown) {
        EXPECT_EQ(child<QLineEdit>(shown, "nombre")->text(), "Marta Rodriguez");
        EXPECT_EQ(child<QLineEdit>(shown, "pass2")->echoMode(), QLineEdit::Password);
        EXPECT_EQ(captions(child<QTreeWidget>(shown, "grupos_usr")), QStringList{"Cotizadores"});
        drag(shown, "grupos", "grupos_usr", QStringLiteral("Operaciones"));
        drag(shown, "grupos_usr", "grupos", QStringLiteral("Cotizadores"));
        typeInto(shown, QStringLiteral("nombre"), QStringLiteral("Marta R. Rodriguez"));
        // Only pass2 changes at first, so OK is refused as unconfirmed and the dialog stays open.
        // Typing the same text into pass1 lets the second OK save.
        typeInto(shown, QStringLiteral("pass2"), QStringLiteral("nueva-clave"));
        press(shown, QStringLiteral("btnAceptar"));
        EXPECT_EQ(messages.texts(Kind::Error), QStringList{kNotConfirmed});
        EXPECT_TRUE(shown->isVisible());
        typeInto(shown, QStringLiteral("pass1"), QStringLiteral("nueva-clave"));
        screenshot(shown, QStringLiteral("seg_prop_usuario"));
        press(shown, QStringLiteral("btnAceptar"));
    });

    // Double-clicking the selected row opens the same properties window as the popup entry.
    emit ventana.lista->itemDoubleClicked(ventana.lista->currentItem(), 0);

    EXPECT_EQ(script.titles().last(), "Propiedades de mrodriguez");
    EXPECT_EQ(firstValue(QStringLiteral("select descripcion from SEG_USUARIOS where id=1")),
              "Marta R. Rodriguez");
    EXPECT_EQ(firstValue(QStringLiteral("select passwrd from SEG_USUARIOS where id=1")),
              StoredPassword::encode(QStringLiteral("nueva-clave")));
    // Operaciones, id 3, replaced Cotizadores as the only group.
    EXPECT_EQ(firstValue(QStringLiteral("select id_grupo from SEG_GRUPO_USER where id_usuario=1")),
              "3");
    EXPECT_EQ(countRows(QStringLiteral("from SEG_GRUPO_USER where id_usuario=1")), 1);
}

TEST_P(SecurityAdminUsersTest, DeletionAsksAndSparesUserAndGroupZero)
{
    const struct
    {
        const char *node;
        const char *row;
        bool answer;
        QString question;
        const char *remaining;
    } cases[] = {
        {"Usuarios", "admin", true, QString(), "from SEG_USUARIOS where id=0"},
        {"Usuarios", "lfernandez", false, QStringLiteral("Seguro desea eliminar el usuario \"lfernandez\"?"),
         "from SEG_USUARIOS where id=2"},
        {"Grupos", "Administradores", true, QString(), "from SEG_GRUPO_USER where id_grupo=0"},
        {"Grupos", "Operaciones", false, QStringLiteral("Seguro desea eliminar el Grupo \"Operaciones\"?"),
         "from SEG_GRUPOS where id=3"},
    };
    Tseg_Form1 &ventana = administration();
    // Admin and Administradores get no question and no prepared answer, yet user row 0 and group
    // 0's members remain. For the other two rows, the question is asked and answered no, so the
    // row remains.
    for (const auto &c : cases) {
        messages.clear();
        // An answer is prepared only when a question is expected.
        if (!c.question.isEmpty())
            messages.prepareAnswer(c.answer);
        showNode(QLatin1String(c.node));
        select(QLatin1String(c.row));
        run(QLatin1String(c.node) == "Usuarios" ? ventana.popup_usuarios : ventana.popup_grupos,
            QStringLiteral("Eliminar"));
        EXPECT_EQ(messages.texts(Kind::Question),
                  c.question.isEmpty() ? QStringList{} : QStringList{c.question})
            << c.row;
        EXPECT_EQ(countRows(QLatin1String(c.remaining)), 1) << c.row;
    }
    // The protected rows also hide entries: admin has no Propiedades and Administradores no
    // Eliminar.
    showNode(QStringLiteral("Usuarios"));
    select(QStringLiteral("admin"));
    EXPECT_FALSE(entryVisible(ventana.popup_usuarios, QStringLiteral("Propiedades")));
    showNode(QStringLiteral("Grupos"));
    select(QStringLiteral("Administradores"));
    EXPECT_FALSE(entryVisible(ventana.popup_grupos, QStringLiteral("Eliminar")));

    // Answering yes for Cotizadores removes the group along with its member and program links.
    messages.prepareAnswer(true);
    select(QStringLiteral("Cotizadores"));
    run(ventana.popup_grupos, QStringLiteral("Eliminar"));
    for (const char *rows : {"from SEG_GRUPOS where id=1", "from SEG_GRUPO_USER where id_grupo=1",
                             "from SEG_GRUPO_PROG where id_grupo=1"})
        EXPECT_EQ(countRows(QLatin1String(rows)), 0) << rows;
    EXPECT_FALSE(listCaptions().contains(QStringLiteral("Cotizadores")));
}

TEST_P(SecurityAdminUsersTest, NewGroupNeedsAFreshNameAndSavesItsUsers)
{
    Tseg_Form1 &ventana = administration(QStringLiteral("Grupos"));
    select(QStringLiteral("Cotizadores"));
    script.thenCancel();
    run(ventana.popup_grupos, QStringLiteral("Propiedades"));  // the shared group holds program 5
    script.then([this](QDialog *shown) {
        EXPECT_EQ(captions(child<QTreeWidget>(shown, "usuarios")),
                  (QStringList{"admin", "lfernandez", "mrodriguez"}));
        // A name of blanks is ignored without any message.
        typeInto(shown, QStringLiteral("nombre"), QStringLiteral("   "));
        press(shown, QStringLiteral("btnCrear"));
        EXPECT_TRUE(messages.messages().isEmpty());
        // Reusing an existing name is refused and keeps the dialog open for another try.
        typeInto(shown, QStringLiteral("nombre"), QStringLiteral("Cotizadores"));
        press(shown, QStringLiteral("btnCrear"));
        EXPECT_EQ(messages.texts(Kind::Error), QStringList{"Grupo ya existe"});
        EXPECT_TRUE(shown->isVisible());
        typeInto(shown, QStringLiteral("nombre"), QStringLiteral("Despachantes"));
        typeInto(shown, QStringLiteral("descripcion"), QStringLiteral("Despacho aduanero"));
        drag(shown, "usuarios", "usuarios_grupo", QStringLiteral("lfernandez"));
        screenshot(shown, QStringLiteral("seg_frmgrupo"));
        press(shown, QStringLiteral("btnCrear"));
    });

    run(ventana.popup_grupos, QStringLiteral("Grupo nuevo..."));

    // The new group gets id 4 and holds lfernandez, id 2, with no programs.
    EXPECT_EQ(firstValue(QStringLiteral("select id from SEG_GRUPOS where nombre='Despachantes'")),
              "4");
    EXPECT_EQ(firstValue(QStringLiteral("select id_usuario from SEG_GRUPO_USER where id_grupo=4")),
              "2");
    EXPECT_EQ(countRows(QStringLiteral("from SEG_GRUPO_PROG where id_grupo=4")), 0);
    EXPECT_TRUE(listCaptions().contains(QStringLiteral("Despachantes")));
}

}  // namespace

QM_INSTANTIATE_FOR_SQLITE(SecurityAdminUsersTest);
