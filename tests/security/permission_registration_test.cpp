/*
 * Tests how permissions are registered and read back against each database engine, using user 4 of
 * program 5 from the fixture (in groups 3 and 7). FirstUseTest covers
 * PermissionModel::Funcionalidad_activada: a task id the loaded lists do not know is inserted, and
 * granted or refused to every group of the program. When a sender widget is given, the call also
 * registers that control and reloads the lists. RegistryTest covers PermissionRegistry's inserts,
 * updates and deletes, the load and save of one group's rights in TTareas, and TaskAuthorization's
 * checks and log.
 */
#include "item_list.h"
#include "permission_model.h"
#include "permission_registry.h"
#include "permissions_fixture.h"
#include "recording_message_sink.h"
#include "task_authorization.h"
#include "timpquery.h"

#include <QDialog>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

class FirstUseTest : public PermissionsTest
{
protected:
    // Asks for a task named "Exportar" with sub id 0 and no extra value. porDefecto becomes the
    // state of the new grants, and the last argument stays false (the test of task 50 passes true
    // and expects the error message).
    bool pido(int tarea, QObject *sender = nullptr, bool porDefecto = true)
    {
        // Every call reads sesion() again, so a test may change the fixture tables between calls.
        return modelo.Funcionalidad_activada(sesion(), tarea, 0, QStringLiteral("Exportar"),
                                             sender, {}, porDefecto, false);
    }

    PermissionModel modelo;
};

// cargo must run first: the answer comes from the lists it loaded, and a task missing from them is
// what triggers registration.
TEST_P(FirstUseTest, RegistersTheTaskAndAGrantForEveryGroupOfTheProgram)
{
    modelo.cargo(sesion());
    // Task 40 is unknown, so the default true is returned.
    EXPECT_TRUE(pido(40));
    EXPECT_EQ(filas("id, sistema, nombre, padre", "from SEG_TAREAS"),
              QStringList{"40|5|Exportar|0"});
    // Groups 3, 7 and 8 are exactly the fixture's SEG_GRUPO_PROG rows for program 5. Group 3's row
    // for program 9 gets nothing.
    EXPECT_EQ(filas("id_grupo, id_tarea, activa, id_sistema",
                    "from SEG_GRUPO_TAREA order by id_grupo"),
              (QStringList{"3|40|1|5", "7|40|1|5", "8|40|1|5"}));
    // Registered after the lists were loaded: refused until the next start.
    EXPECT_FALSE(pido(40));
    // The second call inserts no second task row.
    EXPECT_EQ(countRows("from SEG_TAREAS"), 1);
}

TEST_P(FirstUseTest, DefaultFalseRegistersRefusals)
{
    modelo.cargo(sesion());
    // With default false the call refuses, and the grants it writes all have activa 0.
    EXPECT_FALSE(pido(41, nullptr, false));
    EXPECT_EQ(filas("distinct activa", "from SEG_GRUPO_TAREA"), QStringList{"0"});
}

TEST_P(FirstUseTest, WithASenderTheControlIsRegisteredAndTheListsReloaded)
{
    modelo.cargo(sesion());
    // The dialog's object name is stored as the form and the button's as the component.
    QDialog dialogo;
    dialogo.setObjectName(QStringLiteral("TFrmExport"));
    auto *boton = new QPushButton(&dialogo);
    boton->setObjectName(QStringLiteral("btnExportar"));
    // Taken before the call, so a larger value afterwards proves the lists were reloaded.
    const int revision = modelo.revision();

    EXPECT_TRUE(pido(40, boton));
    EXPECT_EQ(filas("id, sistema, form, componente, propiedad, valor_si, valor_no",
                    "from SEG_COMPONENTES"),
              QStringList{"1|5|TFrmExport|btnExportar|ENABLED|1|0"});
    EXPECT_EQ(filas("tarea, componente, sistema", "from SEG_TAREA_COMP"),
              QStringList{"40|1|5"});
    EXPECT_GT(modelo.revision(), revision);
    // The stored names keep their case ("TFrmExport", "btnExportar"), yet the lookups with other
    // casing succeed.
    const TProgramForm *forma = modelo.Forms.GetForm(QStringLiteral("tfrmexport"));
    ASSERT_NE(forma, nullptr);
    EXPECT_NE(forma->Components.GetComponent(QStringLiteral("BTNEXPORTAR")), nullptr);
    // User 4 is in group 3, which the first use granted: on from now on.
    EXPECT_TRUE(pido(40, boton));
    // Asking again with the same control adds no second component or link row.
    EXPECT_EQ(countRows("from SEG_COMPONENTES"), 1);
    EXPECT_EQ(countRows("from SEG_TAREA_COMP"), 1);
}

TEST_P(FirstUseTest, AnExistingTaskThatIsOffIsRefusedWithTheMessage)
{
    // Task 50 exists with no grant rows, so after cargo it is off for user 4.
    tarea(50, 0);
    modelo.cargo(sesion());
    // Gathers the messages the call raises, sorted by kind.
    RecordingMessageSink mensajes;
    EXPECT_FALSE(modelo.Funcionalidad_activada(sesion(), 50, 0, QStringLiteral("Borrar"), nullptr,
                                               {}, true, true));
    EXPECT_EQ(mensajes.texts(RecordingMessageSink::Kind::Error),
              QStringList{QStringLiteral("Su nivel de seguridad no admite esta operación")});
    // A task already registered gets no grants written, even though the default is true.
    EXPECT_EQ(countRows("from SEG_GRUPO_TAREA"), 0);
}

// With an inactive session or a connection that was never opened, the call allows the task even
// with default false, and writes nothing.
TEST_P(FirstUseTest, AllowedAndNothingRegisteredWhileInactiveOrClosed)
{
    PermissionSession inactiva = sesion();
    inactiva.Active = false;
    EXPECT_TRUE(modelo.Funcionalidad_activada(inactiva, 40, 0, {}, nullptr, {}, false, true));
    DBConn cerrada;
    PermissionSession sinBase = sesion();
    sinBase.DbSec = &cerrada;
    EXPECT_TRUE(modelo.Funcionalidad_activada(sinBase, 40, 0, {}, nullptr, {}, false, true));
    EXPECT_EQ(countRows("from SEG_TAREAS"), 0);
}

// Runs every FirstUseTest once per database engine.
QM_INSTANTIATE_FOR_ENGINES(FirstUseTest);

class RegistryTest : public PermissionsTest
{
protected:
    // Builds a new registry over the current session for each use.
    PermissionRegistry registro() { return PermissionRegistry(sesion()); }
};

TEST_P(RegistryTest, AgregoTareaRegistersOnlyNewTasks)
{
    // The apostrophe is stored as written, and reservado true becomes 1.
    EXPECT_TRUE(registro().agrego_tarea(10, 5, QStringLiteral("Cotización d'Alba"), 2, true));
    EXPECT_TRUE(registro().agrego_tarea(11, 5, QStringLiteral("Otra"), 0, false));
    // An id already present returns false and leaves its row unchanged.
    EXPECT_FALSE(registro().agrego_tarea(10, 5, QStringLiteral("Cambiada"), 0, false));
    EXPECT_EQ(filas("id, nombre, padre, reservado", "from SEG_TAREAS order by id"),
              (QStringList{"10|Cotización d'Alba|2|1", "11|Otra|0|0"}));
}

// Group 3 already holds task 7 in program 9. The first call inserts a program-5 row with activa 0,
// the second updates that row to 1, and the program-9 row stays as it was.
TEST_P(RegistryTest, GrantsOfATaskIdInAnotherProgramAreLeftAlone)
{
    concesion(3, 7, true, 9);
    registro().agrego_tarea_grupo(7, 3, false);
    registro().agrego_tarea_grupo(7, 3, true);
    registro().agrego_tarea_grupo(8, 3, false);
    EXPECT_EQ(filas("id_tarea, activa, id_sistema",
                    "from SEG_GRUPO_TAREA where id_grupo=3 order by id_sistema, id_tarea"),
              (QStringList{"7|1|5", "8|0|5", "7|1|9"}));
}

// Group 7's refused grant in program 5 keeps activa 0. Group 8's row in program 9 does not count,
// so it gets a new program-5 row. Group 3 gets a new one as well.
TEST_P(RegistryTest, EveryGroupOfTheProgramGetsAGrantButExistingOnesStay)
{
    concesion(7, 20, false);
    concesion(8, 20, true, 9);
    registro().agrego_tarea_a_todos_los_grupos(20, true);
    EXPECT_EQ(filas("id_grupo, activa, id_sistema", "from SEG_GRUPO_TAREA where id_tarea=20 "
                                                    "order by id_sistema, id_grupo"),
              (QStringList{"3|1|5", "7|0|5", "8|1|5", "8|1|9"}));
}

// Row 3 exists with only texto set. agrego_componente fills its other columns and keeps texto,
// while id 4 is created with an empty texto.
TEST_P(RegistryTest, ComponentsAreCreatedUpdatedLinkedAndDeleted)
{
    run({QStringLiteral("insert into SEG_COMPONENTES (id, sistema, texto) values (3, 5, 'fila')")});
    registro().agrego_componente(3, QStringLiteral("btnO'Brien"), QStringLiteral("TFrm"),
                                 QStringLiteral("ENABLED"), QStringLiteral("1"), QStringLiteral("0"));
    registro().agrego_componente(4, QStringLiteral("lvLista"), QStringLiteral("TFrm"),
                                 QStringLiteral("TLISTITEM"), QStringLiteral("Uno"), {});
    EXPECT_EQ(filas("id, componente, form, propiedad, valor_si, texto",
                    "from SEG_COMPONENTES order by id"),
              (QStringList{"3|btnO'Brien|TFrm|ENABLED|1|fila", "4|lvLista|TFrm|TLISTITEM|Uno|"}));

    registro().agrego_aso_tarea_componente(7, 3, 5);
    // The repeated link is not inserted a second time.
    registro().agrego_aso_tarea_componente(7, 3, 5);
    EXPECT_EQ(countRows("from SEG_TAREA_COMP"), 1);

    // A second row with the same form and component, in program 9.
    run({QStringLiteral("insert into SEG_COMPONENTES (id, sistema, form, componente) values "
                        "(1, 9, 'TFrm', 'btnO''Brien')")});
    // Both matching rows (ids 3 and 1) are deleted whatever their program. The task link to
    // component 3 stays in place.
    registro().Elimino_componente(QStringLiteral("TFrm"), QStringLiteral("btnO'Brien"));
    EXPECT_EQ(filas("id", "from SEG_COMPONENTES"), QStringList{"4"});
    EXPECT_EQ(countRows("from SEG_TAREA_COMP"), 1);
}

TEST_P(RegistryTest, NothingHappensWithTheDatabaseClosed)
{
    // A connection that was never opened: agrego_tarea returns false and the other calls write
    // nothing.
    DBConn cerrada;
    PermissionSession sinBase = sesion();
    sinBase.DbSec = &cerrada;
    PermissionRegistry registro(sinBase);
    EXPECT_FALSE(registro.agrego_tarea(10, 5, QStringLiteral("x"), 0, true));
    registro.agrego_tarea_grupo(10, 3, true);
    registro.Elimino_componente(QStringLiteral("TFrm"), QStringLiteral("x"));
    EXPECT_EQ(countRows("from SEG_TAREAS"), 0);
}

TEST_P(RegistryTest, GroupRightsLoadAndSaveRoundTrip)
{
    // Task 1 has parent 2, and task 3 belongs to program 9. Group 3 has task 1 on, task 2 off and
    // task 3 on in program 9, and group 7 has task 1 on.
    tarea(2, 0);
    tarea(1, 2);
    tarea(3, 0, 9);
    concesion(3, 1, true);
    concesion(3, 2, false);
    concesion(3, 3, true, 9);
    concesion(7, 1, true);
    TImpQuery cons(&db), cons1(&db);
    TTareas tareas;
    // Loads only program 5's tasks for group 3, so task 3 is left out. Items come back ordered by
    // id, 1 then 2.
    tareas.cargo_tareas_del_grupo_y_prog(5, 3, cons, cons1);
    ASSERT_EQ(tareas.Count(), 2);
    EXPECT_EQ(tareas.GetItem(0).Id, 1);
    EXPECT_EQ(tareas.GetItem(0).Padre, 2);
    EXPECT_TRUE(tareas.GetItem(0).activa);
    EXPECT_FALSE(tareas.GetItem(1).activa);
    // Task 1's parent in program 5 is 2. There is no task 1 in program 9, so that lookup gives 0.
    EXPECT_EQ(tareas.doy_padre_de_tarea(1, 5, cons), 2);
    EXPECT_EQ(tareas.doy_padre_de_tarea(1, 9, cons), 0);

    tareas.GetItem(0).activa = false;
    tareas.GetItem(1).activa = true;
    // Writes back only group 3's program-5 rows: the program-9 row and group 7's row keep their
    // values.
    tareas.salvo(cons);
    EXPECT_EQ(filas("id_grupo, id_tarea, activa, id_sistema",
                    "from SEG_GRUPO_TAREA order by id_grupo, id_sistema, id_tarea"),
              (QStringList{"3|1|0|5", "3|2|1|5", "3|3|1|9", "7|1|1|5"}));
}

// User 0 is authorised for any task, even one that does not exist. User 4 is authorised for task
// 30 through group 3's grant, although that grant is recorded for program 9. User 6's only grant,
// through group 8, is refused.
TEST_P(RegistryTest, AuthorisationsFromTheTables)
{
    concesion(3, 30, true, 9);
    concesion(8, 30, false);
    TaskAuthorization autorizacion(sesion());
    EXPECT_TRUE(autorizacion.UsuarioAutorizadoParaTarea(0, 99));
    EXPECT_TRUE(autorizacion.UsuarioAutorizadoParaTarea(4, 30));
    EXPECT_FALSE(autorizacion.UsuarioAutorizadoParaTarea(6, 30));
    EXPECT_FALSE(autorizacion.UsuarioAutorizadoParaTarea(4, 31));

    // Group 7 now grants task 30 too, so user 4 holds it through two groups.
    concesion(7, 30, true);
    ItemList combo;
    combo.add(QStringLiteral("viejo"));
    // The existing "viejo" entry is cleared. marta appears once although two of her groups grant
    // the task, and luis is absent because group 8's grant is refused.
    autorizacion.Cargo_combo_tarea(combo, 30);
    ASSERT_EQ(combo.count(), 1);
    EXPECT_EQ(combo.at(0).text, QStringLiteral("marta"));
}

TEST_P(RegistryTest, SupervisorAuthorisationIsLogged)
{
    TaskAuthorization autorizacion(sesion());
    const TDateTime fecha =
        TDateTime::fromDateTime(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)));
    // The "12-" prefix is stripped from the detail. The text names marta, the user passed as usr
    // (4), and the date is written as dd/MM/yyyy HH:mm:ss.
    autorizacion.SupervisorAutoriza(QStringLiteral("12-Anular l'orden"), 12, 4, 6, fecha);
    autorizacion.SupervisorAutoriza(QStringLiteral("Exportar"), 13, 4, 6, fecha);
    EXPECT_EQ(filas("ID_tarea, usr, sup, fecha, detalle", "from SEG_AUTORIZA_TAREA order by ID_tarea"),
              (QStringList{"12|4|6|05/03/2024 14:07:09|La Tarea Anular l'orden fue autorizada por "
                           "el usuario marta en la fecha y hora: 05/03/2024 14:07:09",
                           "13|4|6|05/03/2024 14:07:09|La Tarea Exportar fue autorizada por el "
                           "usuario marta en la fecha y hora: 05/03/2024 14:07:09"}));
}

// Runs every RegistryTest once per database engine.
QM_INSTANTIATE_FOR_ENGINES(RegistryTest);

} // namespace
