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

QStringList textsOf(const ItemList &list)
{
    QStringList texts;
    for (const ListItem &item : list.items)
        texts << item.text;
    return texts;
}

QList<int> dataOf(const ItemList &list)
{
    QList<int> data;
    for (const ListItem &item : list.items)
        data << item.data;
    return data;
}
