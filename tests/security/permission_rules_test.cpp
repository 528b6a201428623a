/*
 * Table-driven tests of how a task's state is decided. The ParentCheck cases build a TTareas list
 * in memory and ask padre_esta_activo_para_el_grupo about group 3. The check walks parents until
 * it reaches 0 or a task granted to that group, and fails on an unknown id or a loop.
 * EffectiveStateTest writes each case into the tables, loads PermissionModel for user 4 of program
 * 5 and reads the resulting activa of each listed task.
 */
#include "permission_model.h"
#include "permissions_fixture.h"
#include "ttareas.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

// One entry of the in-memory list: its parent and its grants per group.
struct TareaEnLista
{
    int id;
    int padre;
    std::vector<std::pair<int, bool>> grupos;  // group, grant
};

struct ParentCheckCase
{
    const char *caso;
    std::vector<TareaEnLista> tareas;
    int id_tarea;
    bool esperado;
};

// Every case is checked for group 3.
const ParentCheckCase kParentChecks[] = {
    {"the top (0) holds", {{5, 0, {}}}, 0, true},
    {"an id missing from the list fails", {{5, 0, {}}}, 9, false},
    {"a task granted to the group holds", {{5, 9, {{3, true}}}}, 5, true},
    {"a refused grant does not count; its parent is missing", {{5, 9, {{3, false}}}}, 5, false},
    {"a grant to another group does not count; the chain reaches 0", {{5, 0, {{8, true}}}}, 5, true},
    {"a granted grandparent holds", {{2, 9, {{3, true}}}, {4, 2, {}}, {5, 4, {}}}, 5, true},
    {"a chain that turns back on itself fails", {{5, 6, {}}, {6, 5, {}}}, 5, false},
    {"a task that is its own parent fails", {{5, 5, {}}}, 5, false},
    {"the last entry of an id governs", {{5, 9, {{3, true}}}, {5, 9, {}}}, 5, false},
};

TEST(ParentCheck, FollowsTheChainOfAncestors)
{
    for (const ParentCheckCase &c : kParentChecks) {
        // Labels any failure with the case's description.
        SCOPED_TRACE(c.caso);
        TTareas tareas;
        for (const TareaEnLista &t : c.tareas) {
            TTarea &tarea = tareas.add();
            tarea.Id = t.id;
            tarea.Padre = t.padre;
            for (const auto &[grupo, activa] : t.grupos)
                tarea.Grupos.addGrupo(grupo).activa = activa;
        }
        EXPECT_EQ(tareas.padre_esta_activo_para_el_grupo(c.id_tarea, 3), c.esperado);
    }
}

struct Concesion
{
    int grupo;
    int tarea;
    bool activa;
    int sistema;
};

struct EffectiveStateCase
{
    const char *caso;
    std::vector<std::pair<int, int>> tareas;  // id, parent (program 5)
    std::vector<Concesion> concesiones;
    bool administrador;
    std::map<int, bool> esperado;
};

// Only the ids in esperado are checked. A task is on when it has an accepted grant for one of the
// user's groups in program 5 and its parent chain reaches 0 or a granted task.
const EffectiveStateCase kEffectiveStates[] = {
    {"an administrator has every task", {{7, 0}, {12, 5}}, {}, true, {{7, true}, {12, true}}},
    {"no grant row: off", {{7, 0}}, {}, false, {{7, false}}},
    {"a granted task: on", {{7, 0}}, {{3, 7, true, 5}}, false, {{7, true}}},
    {"a refused grant counts as none", {{7, 0}}, {{3, 7, false, 5}}, false, {{7, false}}},
    {"a grant of another program does not count", {{7, 0}}, {{3, 7, true, 9}}, false, {{7, false}}},
    {"a grant to a group of another user does not count", {{7, 0}}, {{8, 7, true, 5}}, false,
     {{7, false}}},
    {"a grant to either group of the user counts", {{7, 0}}, {{7, 7, true, 5}}, false, {{7, true}}},
    {"ungranted top-level parent: the chain reaches 0", {{5, 0}, {12, 5}}, {{3, 12, true, 5}},
     false, {{5, false}, {12, true}}},
    {"parent missing from the program's list", {{12, 5}}, {{3, 12, true, 5}}, false,
     {{12, false}}},
    {"parent chain turning back on itself", {{5, 6}, {6, 5}, {12, 5}}, {{3, 12, true, 5}}, false,
     {{12, false}}},
};

class EffectiveStateTest : public PermissionsTest
{
};

TEST_P(EffectiveStateTest, EachTaskGetsTheUsersState)
{
    for (const EffectiveStateCase &c : kEffectiveStates) {
        SCOPED_TRACE(c.caso);
        // The fixture seeds the tables once per test, so each case empties them first.
        run({QStringLiteral("delete from SEG_TAREAS"), QStringLiteral("delete from SEG_GRUPO_TAREA")});
        for (const auto &[id, padre] : c.tareas)
            tarea(id, padre);
        tarea(7, 0, 9);  // the same id in another program is not in this program's list
        for (const Concesion &g : c.concesiones)
            concesion(g.grupo, g.tarea, g.activa, g.sistema);
        PermissionModel modelo;
        // Each case gets a new model loaded as an ordinary user or an administrator.
        modelo.cargo(sesion(c.administrador));
        for (const auto &[id, activa] : c.esperado) {
            // A missing task fails just this case.
            const TTarea *t = modelo.Tareas.GetTarea(id);
            ASSERT_NE(t, nullptr) << id;
            EXPECT_EQ(t->activa, activa) << "task " << id;
        }
    }
}

// Runs the state cases once per database engine.
QM_INSTANTIATE_FOR_ENGINES(EffectiveStateTest);

} // namespace
