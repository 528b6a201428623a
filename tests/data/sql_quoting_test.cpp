#include "engine_fixture.h"
#include "sql_dialect.h"

#include <gtest/gtest.h>

namespace {

// Texts a user may type that end a literal early on an engine that reads backslashes as
// escapes, or that no statement can carry.
const QString kPayloads[] = {
    QStringLiteral("termina en barra\\"),
    QStringLiteral("\\'); update textos set texto='robado'; --"),
    QStringLiteral("\\\\' or 1=1 --"),
    QStringLiteral("c:\\temp\\nuevo\\'"),
    QStringLiteral("E'\\x41'"),
    QStringLiteral("con") + QChar(0) + QStringLiteral("nulo"),
};

QString withoutNul(QString text)
{
    return text.remove(QChar(0));
}

// The table is written through a session opened after the database was set up, so that on
// PostgreSQL it starts with what the server would give it.
class SqlQuotingTest : public EngineTest
{
protected:
    QStringList setupStatements() const override
    {
        return {QStringLiteral("create table textos (id integer, texto varchar(200))")};
    }

    // Every new session of this database starts with backslashes read as escapes, as on a
    // server configured so (the setting a server-wide configuration would give each session).
    void escapeBackslashesByDefault()
    {
        run({QStringLiteral("alter database \"%1\" set standard_conforming_strings = off")
                 .arg(firstValue(QStringLiteral("select current_database()")))});
    }
};

TEST_P(SqlQuotingTest, TypedTextsAreStoredVerbatim)
{
    if (isPostgres())
        escapeBackslashesByDefault();
    DBConn session;
    ASSERT_TRUE(session.Connect(parameters, QStringLiteral("session"))) << session.lastError().toStdString();
    TImpQuery q(&session, true);
    if (isPostgres()) {
        q.SQL = QStringList{QStringLiteral("show standard_conforming_strings")};
        q.setActive(true);
        EXPECT_EQ(q.Fields(0).AsString(), "on");
        q.Close();
    }

    int id = 0;
    for (const QString &payload : kPayloads) {
        q.SQL = QStringList{QStringLiteral("insert into textos (id, texto) values (%1, %2)")
                                .arg(++id)
                                .arg(q.StrQuoted(payload))};
        q.ExecSQL();
    }

    id = 0;
    for (const QString &payload : kPayloads) {
        SCOPED_TRACE(payload.toStdString());
        EXPECT_EQ(firstValue(QStringLiteral("select texto from textos where id=%1").arg(++id)),
                  withoutNul(payload));
    }
    EXPECT_EQ(countRows(QStringLiteral("from textos")), id);
}

QM_INSTANTIATE_FOR_ENGINES(SqlQuotingTest);

TEST(SqlDialect, EscapesBackslashesOnlyWhereTheEngineReadsThemAsEscapes)
{
    const QString text = QStringLiteral("a\\b'c") + QChar(0);
    EXPECT_EQ(SqlDialect(QStringLiteral("MYSQL")).StrQuoted(text), QStringLiteral("'a\\\\b''c'"));
    for (const char *engine : {"POSTGRESQL", "SQLITE", "SQLSERVER", "ORACLE", ""}) {
        SCOPED_TRACE(engine);
        EXPECT_EQ(SqlDialect(QString::fromLatin1(engine)).StrQuoted(text),
                  QStringLiteral("'a\\b''c'"));
    }
}

}  // namespace
