/*
 * Prepares each test's database with the declarations and accounting layouts without rows. It also
 * dumps a table as sorted column=value lines, so tests can compare whole tables.
 */
#include "dua_database_fixture.h"

#include "database_setup.h"

void DuaDatabaseTest::SetUp()
{
    EngineTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
        return;
    const QString sourceDir = QString::fromLocal8Bit(qgetenv("QM_SOURCE_DIR"));
    for (const QString &database : {QStringLiteral("dua"), QStringLiteral("contab")})
        DatabaseSetup(db, sourceDir).run(database, false);
}

QStringList DuaDatabaseTest::rows(const QString &table, const QString &orderBy)
{
    TImpQuery q(&db, true);
    q.SQL = QStringList{QStringLiteral("select * from %1 order by %2").arg(table, orderBy)};
    QStringList lines;
    for (q.setActive(true); !q.Eof(); q.Next()) {
        QStringList values;
        for (int i = 0; i < q.FieldCount(); ++i)
            values << q.Fields(i).FieldName().toLower() + QLatin1Char('=') + q.Fields(i).AsString();
        // Sorting makes a line independent of the column order each engine returns, and lowering
        // the names makes it independent of their case.
        values.sort();
        lines << values.join(QLatin1Char('|'));
    }
    return lines;
}
