// PostgreSQL through the latency proxy of the engine fixture, by ODBC: the same rows as
// directly, and a large text whole both ways.
#include "engine_fixture.h"
#include "odbc_test_environment.h"

namespace {

// The fixture is instantiated only for the PostgreSQL-through-proxy engine, so db and query()
// reach the server through proxy().
class ThroughProxyTest : public EngineTest
{
protected:
    // Every row of select, its values joined by '|', nulls as "<null>".
    static QStringList rowsOf(DBConn &connection, const QString &select)
    {
        TImpQuery q(&connection, true);
        q.SQL = QStringList{select};
        QStringList rows;
        // Reads rows until Eof, taking each field by index. IsNull is checked first so that nulls
        // stay distinct from empty text.
        for (q.setActive(true); !q.Eof(); q.Next()) {
            QStringList values;
            for (int i = 0; i < q.FieldCount(); ++i)
                values << (q.Fields(i).IsNull() ? QStringLiteral("<null>")
                                                : q.Fields(i).AsString());
            rows << values.join(QLatin1Char('|'));
        }
        return rows;
    }
};

TEST_P(ThroughProxyTest, AQueryGivesTheSameRowsAsDirectlyInOneTurn)
{
    // Three thousand rows mixing quoted and accented text, decimals, dates, and a null in the
    // fourth column of every seventh row, which is enough to span many chunks.
    const QString select = QStringLiteral(
        "select g, 'fila ' || g || ' ñandú € ''citada''', g * 1.25, "
        "case when g % 7 = 0 then null else md5(g::text) end, date '2026-01-01' + g "
        "from generate_series(1, 3000) g order by g");
    const QString directAlias = uniqueAlias(QStringLiteral("qm_direct"));
    QM_ADD_POSTGRES_OR_SKIP(directAlias);
    TDBParameters directParameters;
    directParameters.Alias = directAlias;
    DBConn direct;
    // The direct connection bypasses the proxy and is made before resetCounts. That is why the
    // proxy's connection count stays 0 afterwards.
    ASSERT_TRUE(direct.Connect(directParameters, {})) << direct.lastError().toStdString();
    ASSERT_NE(proxy(), nullptr);
    proxy()->resetCounts();

    const QStringList throughProxy = rowsOf(db, select);

    // One statement is one turn, however many chunks its rows take.
    EXPECT_EQ(proxy()->roundTrips(), 1);
    EXPECT_EQ(proxy()->connections(), 0);
    ASSERT_EQ(throughProxy.size(), 3000);
    EXPECT_EQ(throughProxy, rowsOf(direct, select));
}

TEST_P(ThroughProxyTest, AMegabyteTextIsStoredAndReadBackWhole)
{
    const QString alphabet = QStringLiteral("abcdefghijklmnñopqrstuvwxyz ÁÉÍÓÚü€0123456789'\";-\n");
    constexpr qsizetype kSize = 1024 * 1024;
    QString text;
    text.reserve(kSize);
    // Stepping by 7919 modulo the alphabet size scatters its characters, quotes and newlines
    // included, across the whole text.
    for (qsizetype i = 0; i < kSize; ++i)
        text += alphabet.at(i * 7919 % alphabet.size());
    run({QStringLiteral("create table grande (texto text)")});
    proxy()->resetCounts();

    run({QStringLiteral("insert into grande (texto) values (%1)")
             .arg(query()->StrQuoted(text))});
    const QString stored = firstValue(QStringLiteral("select texto from grande"));

    // Compared with == rather than EXPECT_EQ, so a mismatch reports only the length instead of
    // printing a megabyte.
    EXPECT_TRUE(stored == text) << "read back " << stored.size() << " characters";
    // Each direction must carry more bytes than the UTF-8 text alone, since the statement and the
    // answer both hold it with added quoting and protocol framing.
    EXPECT_GT(proxy()->bytesToServer(), text.toUtf8().size());
    EXPECT_GT(proxy()->bytesToClient(), text.toUtf8().size());
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(Engines, ThroughProxyTest,
                         ::testing::Values(Engine::PostgreSQLThroughProxy), engineName);
