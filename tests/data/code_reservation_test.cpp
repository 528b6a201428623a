/*
 * Tests code reservation through ProximoCodigo and ProximoCodigoNombre. Both insert a row holding
 * only the key and return its code. When asked for code 0 they take the next code after the
 * current maximum, and a given code replaces the row that has it. Any failure other than a taken
 * code raises EDatabaseError at once and leaves no row. On PostgreSQL, ConcurrentWorkstation
 * inserts codes in another connection's open transaction and commits only once this connection
 * blocks on them. That shows how taken codes are skipped and when each method gives up.
 */
#include "engine_fixture.h"

#include "edatabaseerror.h"

#include <future>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using ::testing::HasSubstr;

class CodeReservation : public EngineTest
{
protected:
    QStringList setupStatements() const override
    {
        return {QStringLiteral("create table codigos (codigo integer primary key, nombre varchar(20))")};
    }
};

TEST_P(CodeReservation, ReservesTheNextCodeWithARowHoldingOnlyTheKey)
{
    auto q = query();
    // Code 0 asks for the next free code. On the empty table that is 1, and the row has a null
    // nombre.
    EXPECT_EQ(q->ProximoCodigo(QStringLiteral("codigos"), 0, QStringLiteral("codigo")), 1);
    EXPECT_EQ(countRows(QStringLiteral("from codigos where codigo = 1 and nombre is null")), 1);
    EXPECT_EQ(q->ProximoCodigo(QStringLiteral("codigos"), 0, QStringLiteral("codigo")), 2);
    // A row added by someone else at 40 moves the next code to 41. The table then holds 1, 2, 40
    // and 41, which is 4 rows.
    run({QStringLiteral("insert into codigos values (40, 'otro puesto')")});
    EXPECT_EQ(q->ProximoCodigoNombre(QStringLiteral("codigos"), QStringLiteral("codigo"), 0), 41);
    EXPECT_EQ(countRows(QStringLiteral("from codigos")), 4);
}

TEST_P(CodeReservation, AGivenCodeReplacesItsRow)
{
    run({QStringLiteral("insert into codigos values (12, 'viejo')")});
    auto q = query();
    for (int round = 0; round < 2; ++round) {
        // Reserving the existing code 12 keeps one row and clears its name, and a second round
        // changes nothing.
        EXPECT_EQ(q->ProximoCodigo(QStringLiteral("codigos"), 12, QStringLiteral("codigo")), 12);
        EXPECT_EQ(firstValue(QStringLiteral("select nombre from codigos where codigo = 12")), QString());
        EXPECT_EQ(countRows(QStringLiteral("from codigos")), 1);
    }
    // The given code 30 does not exist yet, so it is inserted as a new row.
    EXPECT_EQ(q->ProximoCodigoNombre(QStringLiteral("codigos"), QStringLiteral("codigo"), 30), 30);
    EXPECT_EQ(countRows(QStringLiteral("from codigos")), 2);
}

// A column the reservation row cannot leave empty is a real error, not a taken code.
TEST_P(CodeReservation, AFailureThatIsNotATakenCodeRaisesAtOnce)
{
    run({QStringLiteral("create table obligatorios (codigo integer primary key, "
                        "nombre varchar(20) not null)")});
    auto q = query();
    for (bool byName : {false, true}) {
        SCOPED_TRACE(byName);
        try {
            if (byName)
                q->ProximoCodigoNombre(QStringLiteral("obligatorios"), QStringLiteral("codigo"), 0);
            else
                q->ProximoCodigo(QStringLiteral("obligatorios"), 0, QStringLiteral("codigo"));
            FAIL() << "no error raised";
        } catch (const EDatabaseError &error) {
            // The message mentions the null column, not the give-up text "código libre", so
            // callers can tell a schema error from exhausted codes.
            EXPECT_THAT(error.message().toLower().toStdString(), HasSubstr("null"));
            EXPECT_THAT(error.message().toStdString(), ::testing::Not(HasSubstr("código libre")));
        }
    }
    // Neither method leaves a row behind after the failure.
    EXPECT_EQ(countRows(QStringLiteral("from obligatorios")), 0);
}

QM_INSTANTIATE_FOR_ENGINES(CodeReservation);

// Another workstation inserts codes in a transaction that it commits only once this one waits
// for them: this one read the maximum before they existed.
class ConcurrentWorkstation
{
public:
    ConcurrentWorkstation(const QString &alias, int firstCode, int lastCode)
    {
        std::promise<void> inserted;
        ready_ = inserted.get_future();
        // The promise is moved into the thread, which sets it once its rows are inserted but
        // before they are committed.
        thread_ = std::thread([this, alias, firstCode, lastCode, p = std::move(inserted)]() mutable {
            work(alias, firstCode, lastCode, p);
        });
        // The constructor waits here, so a reservation made after it reads the maximum while the
        // other rows are still invisible.
        ready_.wait();
    }
    // Joining waits for the commit, so leaving the scope means the other transaction is over.
    ~ConcurrentWorkstation() { thread_.join(); }

private:
    static void work(const QString &alias, int firstCode, int lastCode, std::promise<void> &inserted)
    {
        TDBParameters parameters;
        parameters.Alias = alias;
        DBConn db;
        // A connection of its own gives the other workstation a separate transaction, whose
        // uncommitted rows this test's connection cannot see.
        db.Connect(parameters, QStringLiteral("otro_puesto"));
        TImpQuery q(&db, true);
        db.BeginTransaction();
        // generate_series inserts every code from firstCode to lastCode inclusive.
        q.SQL = QStringList{QStringLiteral("insert into codigos (codigo) select g from "
                                           "generate_series(%1, %2) g")
                                .arg(firstCode)
                                .arg(lastCode)};
        q.ExecSQL();
        inserted.set_value();
        q.SQL = QStringList{QStringLiteral("select count(*) as n from pg_stat_activity where "
                                           "wait_event_type = 'Lock' and datname = current_database()")};
        // The loop polls until some session waits on a lock, which is the reservation blocked on a
        // key this transaction holds. The commit that follows turns that wait into a duplicate-key
        // failure for the reservation.
        for (int waiting = 0; waiting == 0;) {
            q.setActive(true);
            waiting = q.FieldByName(QStringLiteral("n")).AsInteger();
            q.setActive(false);
        }
        db.EndTransaction();
    }

    std::future<void> ready_;
    std::thread thread_;
};

class ConcurrentReservation : public CodeReservation
{
};

TEST_P(ConcurrentReservation, CodesTakenAfterTheMaximumWasReadAreSkipped)
{
    run({QStringLiteral("insert into codigos (codigo) values (1), (2), (3), (4)")});
    struct Case
    {
        bool byName;
        int lastTaken;
        int expected;  // 0: the reservation gives up
    };
    // Rows 1 to 4 exist, so the reservation reads 4 as the maximum and tries 5 while the other
    // workstation holds 5 to lastCode. With lastCode 6 both methods skip 5 and 6 and reserve 7.
    // With 1004 the other workstation holds 1000 codes: ProximoCodigo gives up with 0, while
    // ProximoCodigoNombre keeps going to 1005.
    const Case cases[] = {{false, 6, 7}, {true, 6, 7}, {false, 1004, 0}, {true, 1004, 1005}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "byName " << c.byName << " lastTaken " << c.lastTaken);
        // Each case starts again from rows 1 to 4.
        run({QStringLiteral("delete from codigos where codigo > 4")});
        auto q = query();
        const auto reserve = [&] {
            return c.byName
                       ? q->ProximoCodigoNombre(QStringLiteral("codigos"), QStringLiteral("codigo"), 0)
                       : q->ProximoCodigo(QStringLiteral("codigos"), 0, QStringLiteral("codigo"));
        };
        int reserved = 0;
        QString failure;
        {
            // The inner scope ends with the join, so each case's commit is finished before its
            // result is checked.
            ConcurrentWorkstation other(alias, 5, c.lastTaken);
            try {
                reserved = reserve();
            } catch (const EDatabaseError &error) {
                failure = error.message();
            }
        }
        EXPECT_EQ(reserved, c.expected) << failure.toStdString();
        if (c.expected == 0) {
            EXPECT_THAT(failure.toStdString(), HasSubstr("No se encontró un código libre en codigos"));
        }
    }
}

// Only PostgreSQL runs this suite, since the helper uses generate_series and pg_stat_activity.
INSTANTIATE_TEST_SUITE_P(Engines, ConcurrentReservation, ::testing::Values(Engine::PostgreSQL),
                         engineName);

}  // namespace
