#include "engine_fixture.h"

#include "odbc_test_environment.h"

QString uniqueAlias(const QString &prefix)
{
    static int serial = 0;
    return QStringLiteral("%1_%2").arg(prefix).arg(++serial);
}

std::string engineName(const ::testing::TestParamInfo<Engine> &info)
{
    return info.param == Engine::SQLite ? "SQLite" : "PostgreSQL";
}

void EngineTest::SetUp()
{
    alias = uniqueAlias(QStringLiteral("qm_data"));
    if (isPostgres())
        QM_ADD_POSTGRES_OR_SKIP(alias);
    else
        OdbcTestEnvironment::instance().addSqliteDataSource(alias);
    parameters.Alias = alias;
    ASSERT_TRUE(db.Connect(parameters, {})) << db.lastError().toStdString();
    run(setupStatements());
}

void EngineTest::run(const QStringList &statements)
{
    TImpQuery q(&db, true);
    for (const QString &statement : statements) {
        q.SQL = QStringList{statement};
        q.ExecSQL();
    }
}

int EngineTest::countRows(const QString &fromAndWhere)
{
    TImpQuery q(&db, true);
    q.SQL = QStringList{QStringLiteral("select count(*) as n ") + fromAndWhere};
    q.setActive(true);
    return q.FieldByName(QStringLiteral("n")).AsInteger();
}

QString EngineTest::firstValue(const QString &select)
{
    TImpQuery q(&db, true);
    q.SQL = QStringList{select};
    q.setActive(true);
    return q.Eof() ? QStringLiteral("<none>") : q.Fields(0).AsString();
}
