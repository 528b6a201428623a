/*
 * Checks the security records (users, groups, programs, task rights and lookups) against a real
 * database once for each engine the fixture macro provides. SetUp creates and prepares the
 * security tables for the installation path, so that user 0 ("admin"), group 0 ("Administradores")
 * and program 5 ("COTIZACIONES") exist. Tests create rows through Tusuario, TGrupo and TPrograma,
 * or with raw SQL through run(). They then verify either by reloading objects or by reading table
 * rows directly with firstValue and countRows. Methods that fill an ItemList are compared through
 * textsOf.
 */
#include "../data/engine_fixture.h"

#include "item_list.h"
#include "recording_message_sink.h"
#include "stored_password.h"
#include "tgrupo.h"
#include "tprograma.h"
#include "tsecure_imp.h"
#include "tsecurity_database.h"
#include "tsecurity_lookups.h"
#include "tusuario.h"

#include <QDate>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Flattens each item into "text=data" in list order. For example, text ana with data 1 becomes
// "ana=1".
QStringList textsOf(const ItemList &list)
{
    QStringList texts;
    for (const ListItem &item : list.items)
        texts << QStringLiteral("%1=%2").arg(item.text).arg(item.data);
    return texts;
}

QString today()
{
    // Uses the same yyyyMMdd form that ultimaFechaPass is compared against.
    return QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
}

// Security tables of the current level with user 0, group 0 and program 5.
class SecurityRecordsTest : public EngineTest
{
protected:
    void SetUp() override
    {
        // Order matters here. TSecureImp first checks activation for the alias. TSecurityDatabase
        // is built on that switch, creates the tables, and then preparo_base fills them using the
        // configuration read into params. Any messages raised meanwhile go to a sink that is
        // dropped when SetUp ends.
        EngineTest::SetUp();
        RecordingMessageSink restartMessage;
        TSecureImp interruptor(&db);
        interruptor.seguridad_esta_activada(alias);
        TSecurityDatabase base(&db, interruptor);
        base.creo_tablas_seguridad(QStringLiteral("/opt/quorvanta/cotizaciones"));
        TSegParams params;
        int nivel = 0;
        base.preparo_base(QStringLiteral("/opt/quorvanta/cotizaciones"),
                          interruptor.leo_config_seguridad(params), nivel);
    }

    // Saves a new user with its groups; returns its id.
    int newUser(const QString &login, const QString &name, const QString &mail,
                std::initializer_list<int> groups = {})
    {
        Tusuario user(&db);
        user.usuario = login;
        user.nombre = name;
        user.mail = mail;
        // Every helper user gets the encoded password "<login>-clave". Memberships are added
        // before salvo() so that they are saved with the user.
        user.password = StoredPassword::encode(login + QStringLiteral("-clave"));
        for (int group : groups)
            user.grupos.add().grupo = group;
        user.salvo();
        return user.id;
    }

    // Saves a new group with its users; returns its id.
    int newGroup(const QString &name, std::initializer_list<int> users = {})
    {
        TGrupo group(&db);
        group.Nombre = name;
        for (int user : users)
            group.usuarios.add().usuario = user;
        // The id is read after Salvo(), which assigns it.
        group.Salvo();
        return group.ID;
    }
};

// The first new user gets id 1 because user 0 already exists. Quotes in the login and mail survive
// the round trip. Saving also stamps today's date on the password.
TEST_P(SecurityRecordsTest, UserRoundTripKeepsQuotesBlanksAndClearPassword)
{
    Tusuario user(&db);
    user.usuario = QStringLiteral("o'neil");
    user.nombre = QString();
    user.mail = QStringLiteral("  o'neil@example.com ");
    user.password = StoredPassword::encode(QStringLiteral("sécr'et"));
    user.grupos.add().grupo = 0;
    ASSERT_TRUE(user.salvo());
    EXPECT_EQ(user.id, 1);
    // An empty name is stored as a single blank and read back as an empty string.
    EXPECT_EQ(firstValue(QStringLiteral("select descripcion from SEG_USUARIOS where id=1")),
              QStringLiteral(" "));

    Tusuario loaded(&db);
    ASSERT_TRUE(loaded.cargo(1));
    EXPECT_EQ(loaded.usuario, QStringLiteral("o'neil"));
    EXPECT_EQ(loaded.nombre, QString());
    // Blanks around the mail are dropped.
    EXPECT_EQ(loaded.mail, QStringLiteral("o'neil@example.com"));
    // salvo() takes StoredPassword::encode output, while cargo() gives back the clear text.
    EXPECT_EQ(loaded.password, QStringLiteral("sécr'et"));
    EXPECT_EQ(loaded.ultimaFechaPass, today());
    ASSERT_EQ(loaded.grupos.Count(), 1);
    EXPECT_EQ(loaded.grupos.getitem(0).grupo, 0);
    // Membership in group 0 makes the user an administrator.
    EXPECT_TRUE(loaded.es_administrador(1));
    EXPECT_EQ(loaded.doy_codigo_usuario(QStringLiteral("o'neil")), 1);
}

// New ids never fall below 1. With an empty table the first id is 1. With the only row at -1, the
// next id would be 0, yet 1 is given; after that, 2.
TEST_P(SecurityRecordsTest, NewUsersNeverTakeIdZero)
{
    run({QStringLiteral("delete from SEG_USUARIOS")});
    EXPECT_EQ(newUser(QStringLiteral("a"), {}, {}), 1);
    run({QStringLiteral("update SEG_USUARIOS set id=-1")});
    EXPECT_EQ(newUser(QStringLiteral("b"), {}, {}), 1);
    EXPECT_EQ(newUser(QStringLiteral("c"), {}, {}), 2);
}

TEST_P(SecurityRecordsTest, OnlyAChangedPasswordRenewsItsDate)
{
    const int id = newUser(QStringLiteral("ana"), QStringLiteral("Ana"), {});
    run({QStringLiteral("update SEG_USUARIOS set ultimaFechaPass='20200101' where id=%1").arg(id)});
    Tusuario user(&db);
    ASSERT_TRUE(user.cargo(id));
    // After cargo() the field holds clear text, so encoding it again reproduces the stored value,
    // and no change is detected.
    user.password = StoredPassword::encode(user.password);
    user.salvo();
    EXPECT_EQ(firstValue(QStringLiteral("select ultimaFechaPass from SEG_USUARIOS where id=%1").arg(id)),
              QStringLiteral("20200101"));
    user.password = StoredPassword::encode(QStringLiteral("otra"));
    user.salvo();
    EXPECT_EQ(firstValue(QStringLiteral("select ultimaFechaPass from SEG_USUARIOS where id=%1").arg(id)),
              today());
}

// Missing rows do not share one sentinel: the id lookups give -1, doy_codigo and doy_codigo_grupo
// give 0, name lookups give an empty string, and DescripUsuario gives a fixed text.
TEST_P(SecurityRecordsTest, MissingRowsGiveTheirNoneValues)
{
    Tusuario user(&db);
    EXPECT_FALSE(user.cargo(77));
    // A failed cargo() leaves the id at 0.
    EXPECT_EQ(user.id, 0);
    EXPECT_EQ(user.doy_codigo_usuario(QStringLiteral("nadie")), -1);
    EXPECT_EQ(user.doy_codigo(QStringLiteral("nadie")), 0);
    TGrupo group(&db);
    EXPECT_FALSE(group.CargarPorID(77));
    EXPECT_EQ(group.DoyIDGrupo(QStringLiteral("Gerencia")), -1);
    EXPECT_FALSE(group.ExisteGrupo(QStringLiteral("Gerencia")));
    EXPECT_EQ(group.Doy_Nombre(77), QString());
    TPrograma program(&db);
    EXPECT_FALSE(program.CargarPorID(77));
    EXPECT_EQ(program.Doy_Nombre_Tarea(5, 1), QString());
    EXPECT_EQ(program.doy_camino(QStringLiteral("NADA")), QString());
    TSecurityLookups lookups(&db);
    EXPECT_EQ(lookups.doy_codigo_grupo(QStringLiteral("Gerencia")), 0);
    EXPECT_EQ(lookups.doy_cod_usuario(QStringLiteral("nadie")), -1);
    EXPECT_EQ(lookups.doy_nombre_grupo(77), QString());
    EXPECT_EQ(lookups.doy_nombre_usuario(77), QString());
    EXPECT_EQ(lookups.DescripUsuario(77), QStringLiteral("no encontrado"));
}

// Only the deleted user's memberships go. The other member's row and the group itself remain.
TEST_P(SecurityRecordsTest, DeletingAUserRemovesOnlyItsMemberships)
{
    const int gerencia = newGroup(QStringLiteral("Gerencia"));
    const int ana = newUser(QStringLiteral("ana"), {}, {}, {gerencia});
    const int luis = newUser(QStringLiteral("luis"), {}, {}, {gerencia});
    Tusuario(&db).elimino(ana);
    EXPECT_EQ(countRows(QStringLiteral("from SEG_USUARIOS where id=%1").arg(ana)), 0);
    EXPECT_EQ(countRows(QStringLiteral("from SEG_GRUPO_USER where id_usuario=%1").arg(ana)), 0);
    EXPECT_EQ(countRows(QStringLiteral("from SEG_GRUPO_USER where id_usuario=%1").arg(luis)), 1);
    EXPECT_EQ(countRows(QStringLiteral("from SEG_GRUPOS where id=%1").arg(gerencia)), 1);
}

TEST_P(SecurityRecordsTest, GroupMembersAreFoundWithTheirAddresses)
{
    // The leading blank in the mail is dropped. luis has neither name nor mail and shows as "<>".
    // otro belongs to no group and is not listed.
    const int ana = newUser(QStringLiteral("ana"), QStringLiteral("Ana Pérez"), QStringLiteral(" ana@example.com"));
    const int luis = newUser(QStringLiteral("luis"), {}, {});
    newUser(QStringLiteral("otro"), QStringLiteral("Otro"), QStringLiteral("otro@example.com"));
    EXPECT_EQ(newGroup(QStringLiteral("Gerencia"), {ana, luis}), 1);

    TGrupo group(&db);
    Tusuario user(&db);
    ASSERT_TRUE(group.CargarPorID(group.DoyIDGrupo(QStringLiteral("Gerencia"))));
    QStringList recipients;
    for (int i = 0; i < group.usuarios.Count(); ++i) {
        ASSERT_TRUE(user.cargo(group.usuarios.getitem(i).usuario));
        recipients << user.nombre + QLatin1Char('<') + user.mail + QLatin1Char('>');
    }
    recipients.sort();
    EXPECT_EQ(recipients, (QStringList{QStringLiteral("<>"), QStringLiteral("Ana Pérez<ana@example.com>")}));
}

TEST_P(SecurityRecordsTest, GroupRoundTripWithProgramsAndTaskRights)
{
    // Task 2 is inserted before task 1, so the later check that task 1 comes first shows that the
    // order does not follow insertion. Task 1 gets no grant row, while task 2 gets one with activa
    // 0.
    run({QStringLiteral("insert into SEG_TAREAS (id,sistema,nombre,padre) values (2,5,'Enviar',1)"),
         QStringLiteral("insert into SEG_TAREAS (id,sistema,nombre,padre) values (1,5,'Cotizar',0)"),
         QStringLiteral("insert into SEG_GRUPO_TAREA (id_grupo,id_tarea,activa,id_sistema) values "
                        "(1,2,0,5)")});
    TGrupo group(&db);
    group.Nombre = QStringLiteral("D'Artagnan \"jefes\"");
    group.programas.add().programa = 5;
    // The name carries both quote kinds to check that they survive; the empty description is
    // stored as a single blank.
    group.Salvo();
    EXPECT_EQ(group.ID, 1);
    EXPECT_EQ(firstValue(QStringLiteral("select descripcion from SEG_GRUPOS where id=1")),
              QStringLiteral(" "));

    TGrupo loaded(&db);
    ASSERT_TRUE(loaded.CargarPorID(1));
    EXPECT_EQ(loaded.Nombre, QStringLiteral("D'Artagnan \"jefes\""));
    EXPECT_EQ(loaded.descripcion, QString());
    EXPECT_EQ(loaded.DoyIDGrupo(QStringLiteral("D'Artagnan \"jefes\"")), 1);
    ASSERT_EQ(loaded.programas.Count(), 1);
    Tprograma_grupo *programa = loaded.programas.getitem_por_id(5);
    ASSERT_NE(programa, nullptr);
    EXPECT_EQ(loaded.programas.getitem_por_id(6), nullptr);
    TTareas_programa &tareas = programa->propiedades;
    ASSERT_EQ(tareas.Count(), 2);
    EXPECT_EQ(tareas.getitem(0).tarea, 1);
    EXPECT_TRUE(tareas.getitem(0).activa);   // no grant row: allowed
    EXPECT_EQ(tareas.getitem(1).padre, 1);
    EXPECT_FALSE(tareas.getitem_por_tarea(2)->activa);
    EXPECT_TRUE(loaded.maneja_programa(1, 5));

    // Both flags are flipped and saved for group 1 and program 5, then read back per task with
    // tarea_grupo_activada.
    tareas.getitem_por_tarea(1)->activa = false;
    tareas.getitem_por_tarea(2)->activa = true;
    tareas.salvo(1, 5);
    EXPECT_FALSE(tareas.tarea_grupo_activada(1, 1, 5));
    EXPECT_TRUE(tareas.tarea_grupo_activada(2, 1, 5));
}

// TGrupo::Salvo only adds program links. Dropping program 6 from the list and saving again leaves
// both rows, so the count is 2.
TEST_P(SecurityRecordsTest, GroupSaveKeepsLinksOfProgramsNoLongerListed)
{
    TGrupo group(&db);
    group.Nombre = QStringLiteral("Cotizadores");
    group.programas.add().programa = 5;
    group.programas.add().programa = 6;
    group.Salvo();
    group.programas.clear();
    group.programas.add().programa = 5;
    group.Salvo();
    EXPECT_EQ(countRows(QStringLiteral("from SEG_GRUPO_PROG where id_grupo=%1").arg(group.ID)), 2);
}

// Names one deletion method through a member pointer, together with the number of grant rows and
// program link rows expected to remain.
struct GroupDeletionCase
{
    const char *name;
    void (TGrupo::*remove)(int);
    int grantsLeft;
    int linksLeft;
};

// Both methods remove the group row and its memberships. Only elimino also removes the group's
// task grants and program links; BorrarPorID leaves the one row of each that the test inserted.
constexpr GroupDeletionCase kGroupDeletions[] = {
    {"elimino", &TGrupo::elimino, 0, 0},
    {"BorrarPorID", &TGrupo::BorrarPorID, 1, 1},
};

TEST_P(SecurityRecordsTest, DeletingAGroupRemovesItsRows)
{
    for (const GroupDeletionCase &c : kGroupDeletions) {
        // Each pass uses its own user and group, named after the case, so the two passes share no
        // rows.
        const int user = newUser(QString::fromLatin1(c.name), {}, {});
        const int id = newGroup(QString::fromLatin1(c.name), {user});
        run({QStringLiteral("insert into SEG_GRUPO_TAREA (id_grupo,id_tarea,activa,id_sistema) "
                            "values (%1,1,1,5)").arg(id),
             QStringLiteral("insert into SEG_GRUPO_PROG (id_grupo,id_programa) values (%1,5)").arg(id)});
        TGrupo group(&db);
        (group.*c.remove)(id);
        EXPECT_EQ(countRows(QStringLiteral("from SEG_GRUPOS where id=%1").arg(id)), 0) << c.name;
        EXPECT_EQ(countRows(QStringLiteral("from SEG_GRUPO_USER where id_grupo=%1").arg(id)), 0) << c.name;
        EXPECT_EQ(countRows(QStringLiteral("from SEG_GRUPO_TAREA where id_grupo=%1").arg(id)), c.grantsLeft) << c.name;
        EXPECT_EQ(countRows(QStringLiteral("from SEG_GRUPO_PROG where id_grupo=%1").arg(id)), c.linksLeft) << c.name;
        EXPECT_EQ(countRows(QStringLiteral("from SEG_USUARIOS where id=%1").arg(user)), 1) << c.name;
    }
    // Deleting other groups leaves untouched the fixture's membership of user 0 in group 0.
    EXPECT_EQ(countRows(QStringLiteral("from SEG_GRUPO_USER where id_grupo=0")), 1);
}

TEST_P(SecurityRecordsTest, MemberAndAvailableListsSplitByMembership)
{
    const int ana = newUser(QStringLiteral("ana"), QStringLiteral("Ana"), {});
    const int luis = newUser(QStringLiteral("luis"), QStringLiteral("Luis"), {});
    const int gerencia = newGroup(QStringLiteral("Gerencia"), {ana});
    ItemList members;
    ItemList others;
    // Tusuario's version splits users into members of the given group and the rest. TGrupo's
    // version splits groups by whether the given user belongs to them.
    Tusuario(&db).cargo_grupos_usuario(gerencia, members, others);
    EXPECT_THAT(textsOf(members), ElementsAre(QStringLiteral("ana=%1").arg(ana)));
    // Sorted because the test does not rely on the order of the non-member list.
    others.sortByText();
    EXPECT_THAT(textsOf(others), ElementsAre(QStringLiteral("admin=0"), QStringLiteral("luis=%1").arg(luis)));

    TGrupo(&db).cargo_grupos_usuario(ana, members, others);
    EXPECT_THAT(textsOf(members), ElementsAre(QStringLiteral("Gerencia=%1").arg(gerencia)));
    EXPECT_THAT(textsOf(others), ElementsAre(QStringLiteral("Administradores=0")));

    ItemList listed;
    TGrupo(&db).Listar(listed);
    EXPECT_THAT(textsOf(listed), ElementsAre(QStringLiteral("Administradores=0"),
                                             QStringLiteral("Gerencia=%1").arg(gerencia)));
    TGrupo(&db).ListarSimple(listed);
    // ListarSimple puts the blank-stored description between parentheses after the name.
    EXPECT_EQ(listed.at(1).text, QStringLiteral("Gerencia ( )"));
}

TEST_P(SecurityRecordsTest, ProgramPolicyRoundTripReplacesItsGroups)
{
    const int gerencia = newGroup(QStringLiteral("Gerencia"));
    TPrograma program(&db);
    // Loading with a path succeeds only when the stored path matches; loading by id alone ignores
    // the path.
    ASSERT_TRUE(program.CargarPorID(5, QStringLiteral("/opt/quorvanta/cotizaciones")));
    EXPECT_FALSE(program.CargarPorID(5, QStringLiteral("/otro/camino")));
    ASSERT_TRUE(program.CargarPorID(5));
    EXPECT_EQ(program.Nombre, QStringLiteral("COTIZACIONES"));
    EXPECT_TRUE(program.autenticar);
    program.autenticar = false;
    program.segundos = 60;
    program.cambiarPass = true;
    program.cantidadDias = 30;
    program.minPass = 4;
    program.maxPass = 12;
    program.descripcion.clear();
    program.Grupos.add().id = gerencia;
    program.Salvo();
    program.Grupos.clear();
    program.Grupos.add().id = 0;
    // Unlike TGrupo::Salvo, this save replaces the program's group links. After the second save,
    // only the link to group 0 is left.
    program.Salvo();

    TPrograma loaded(&db);
    ASSERT_TRUE(loaded.CargarPorID(5));
    EXPECT_FALSE(loaded.autenticar);
    EXPECT_EQ(loaded.segundos, 60);
    EXPECT_TRUE(loaded.cambiarPass);
    EXPECT_EQ(loaded.cantidadDias, 30);
    EXPECT_EQ(loaded.minPass, 4);
    EXPECT_EQ(loaded.maxPass, 12);
    EXPECT_EQ(loaded.descripcion, QString());
    EXPECT_EQ(loaded.path, QStringLiteral("/opt/quorvanta/cotizaciones"));
    EXPECT_EQ(countRows(QStringLiteral("from SEG_GRUPO_PROG where id_programa=5")), 1);
    EXPECT_EQ(countRows(QStringLiteral("from SEG_GRUPO_PROG where id_programa=5 and id_grupo=0")), 1);

    ItemList withProgram;
    ItemList without;
    // Cargo_grupo_programas splits groups by whether they are linked to program 5.
    // Cargo_programas_grupo splits programs by whether they are linked to the given group.
    loaded.Cargo_grupo_programas(5, withProgram, without);
    EXPECT_THAT(textsOf(withProgram), ElementsAre(QStringLiteral("Administradores=0")));
    EXPECT_THAT(textsOf(without), ElementsAre(QStringLiteral("Gerencia=%1").arg(gerencia)));
    loaded.Cargo_programas_grupo(gerencia, withProgram, without);
    EXPECT_THAT(textsOf(withProgram), IsEmpty());
    EXPECT_THAT(textsOf(without), ElementsAre(QStringLiteral("COTIZACIONES=5")));
}

TEST_P(SecurityRecordsTest, ProgramRegistrationTakesTheNextId)
{
    TPrograma program(&db);
    // The next id after program 5 is 6. The quote survives in both the name and the path; in the
    // check query it is written doubled, as SQL requires.
    program.registro_programa(QStringLiteral("O'PROG"), QStringLiteral("/opt/o'prog"));
    EXPECT_TRUE(program.Programa_existe(QStringLiteral("O'PROG")));
    EXPECT_EQ(program.doy_camino(QStringLiteral("O'PROG")), QStringLiteral("/opt/o'prog"));
    EXPECT_EQ(firstValue(QStringLiteral("select id from SEG_SISTEMAS where path='/opt/o''prog'")),
              QStringLiteral("6"));
}

TEST_P(SecurityRecordsTest, LookupsForTheSecurityComponent)
{
    const int ana = newUser(QStringLiteral("ana"), QStringLiteral("Ana Pérez"), {});
    newUser(QStringLiteral("luis"), {}, {});
    newUser(QStringLiteral("bea"), {}, {});
    const int gerencia = newGroup(QStringLiteral("Gerencia"), {ana});
    TSecurityLookups lookups(&db);
    ItemList combo;
    lookups.Cargo_combo_usuarios(combo);
    // Combo entries carry data 0 rather than the id, and users come out sorted by login even
    // though they were created as ana, luis, bea. The group combo leaves out group 0.
    EXPECT_THAT(textsOf(combo), ElementsAre("admin=0", "ana=0", "bea=0", "luis=0"));
    lookups.Cargo_combo_grupos(combo);
    EXPECT_THAT(textsOf(combo), ElementsAre("Gerencia=0"));
    lookups.Cargo_combo_usuarios_grupo(combo, gerencia);
    EXPECT_THAT(textsOf(combo), ElementsAre("ana=0"));
    // The description takes the form "login - name - #id".
    EXPECT_EQ(lookups.DescripUsuario(ana), QStringLiteral("ana - Ana Pérez - #%1").arg(ana));
    EXPECT_EQ(lookups.doy_nombre_usuario(ana), QStringLiteral("ana"));
    EXPECT_EQ(lookups.doy_cod_usuario(QStringLiteral("ana")), ana);
    EXPECT_EQ(lookups.doy_nombre_grupo(0), QStringLiteral("Administradores"));
    EXPECT_EQ(lookups.doy_codigo_grupo(QStringLiteral("Gerencia")), gerencia);
}

// Runs each TEST_P of SecurityRecordsTest once for every engine the macro instantiates.
QM_INSTANTIATE_FOR_ENGINES(SecurityRecordsTest);

}  // namespace
