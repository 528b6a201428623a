/*
 * Builds the customs reference and declaration databases from the source tree, with or without
 * demo rows, before the subclass creates its catalogues.
 */
#include "catalog_fixture.h"

#include "database_setup.h"

void CatalogTest::SetUp()
{
    EngineTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
        return;
    const QString sources = QString::fromLocal8Bit(qgetenv("QM_SOURCE_DIR"));
    for (const QString database : {QStringLiteral("aduana"), QStringLiteral("dua")})
        DatabaseSetup(db, sources).run(database, withDemo());
    createCatalogues();
}
