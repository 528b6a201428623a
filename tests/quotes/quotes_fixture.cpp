/*
 * Prepares each quotation test on the engine's one connection. It lays out every database that
 * DatabaseSetup names, with its demo rows, builds the shared objects with that connection in all
 * four places, and points DbCoti at it. TearDown undoes these steps in reverse order.
 */
#include "quotes_fixture.h"

#include "database_setup.h"
#include "demo_security.h"
#include "globales.h"

void QuotesTest::SetUp()
{
    EngineTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
        return;
    DatabaseSetup setup(db, QString::fromLocal8Bit(qgetenv("QM_SOURCE_DIR")));
    for (const QString &database : DatabaseSetup::databaseNames())
        setup.run(database, true);
    globales = std::make_unique<ObjetosGlobales>();
    globales->creo(&db, &db, &db, &db);
    DbCoti = &db;
}

void QuotesTest::TearDown()
{
    DbCoti = nullptr;
    globales.reset();
    EngineTest::TearDown();
}

QList<int> QuotesTest::demoCodes(bool particular)
{
    auto q = query();
    q->SQL << QStringLiteral("select codigo from COTI0001")
           << (particular ? QStringLiteral("where cliente is not null and cliente <> ''")
                          : QStringLiteral("where cliente is null or cliente = ''"))
           << QStringLiteral("order by codigo");
    q->setActive(true);
    QList<int> codes;
    // The two filters split every row between them: a null or empty client counts as general, and
    // anything else as particular.
    for (; !q->Eof(); q->Next())
        codes << q->Fields(0).AsInteger();
    return codes;
}

void SecuredQuotesTest::SetUp()
{
    QuotesTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
        return;
    DemoSecurity::prepare(alias, QStringLiteral("cotizaciones"));
}
