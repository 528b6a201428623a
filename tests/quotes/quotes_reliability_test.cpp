// Quotation saving when the connection is lost part-way, when two workstations save new
// quotations at the same time, and with texts that look like SQL; on PostgreSQL both directly
// and through the latency proxy.
#include "edatabaseerror.h"
#include "odbc_test_environment.h"
#include "quotes_fixture.h"
#include "tcoti_cliente.h"

#include <QDeadlineTimer>
#include <QMap>
#include <QProcess>
#include <QThread>

#include <future>

namespace {

constexpr int kSavedPerProcess = 200;

// Every stored row of quotation cod, header first, then its items table by table in key order;
// one text a row.
QStringList storedRows(DBConn &db, int cod)
{
    const QStringList selects{
        QStringLiteral("select * from COTI0001 where codigo = %1"),
        QStringLiteral("select * from COTI0003 where CodCoti = %1 order by Orden"),
        QStringLiteral("select * from COTI0004 where CodCoti = %1 order by Orden_Rubro, Orden"),
        QStringLiteral("select * from COTI0008 where CodCoti = %1 order by Orden_Rubro, Orden"),
        QStringLiteral("select * from COTI0007 where CodCoti = %1 "
                       "order by OrdenRubro, OrdenConc, Orden"),
    };
    QStringList rows;
    TImpQuery q(&db, true);
    for (const QString &select : selects) {
        q.SQL = QStringList{select.arg(cod)};
        q.setActive(true);
        for (; !q.Eof(); q.Next()) {
            QStringList values;
            for (int i = 0; i < q.FieldCount(); ++i)
                values << q.Fields(i).AsString();
            rows << values.join(QLatin1Char('|'));
        }
        q.Close();
    }
    return rows;
}

// Waits on a connection of its own until backend pid waits for a lock, then ends that backend.
// Returns why the wait failed (the backend is ended all the same), empty when it did wait.
QString terminateWhenBlocked(const QString &alias, int pid)
{
    TDBParameters parameters;
    parameters.Alias = alias;
    DBConn db;
    if (!db.Connect(parameters, {}))
        return db.lastError();
    TImpQuery q(&db, true);
    auto scalar = [&q](const QString &select) {
        q.SQL = QStringList{select};
        q.setActive(true);
        const int value = q.Fields(0).AsInteger();
        q.Close();
        return value;
    };
    const QString waiting = QStringLiteral("select count(*) from pg_stat_activity where pid = %1 "
                                           "and wait_event_type = 'Lock'")
                                .arg(pid);
    QString failure = QStringLiteral("the save never waited for the lock");
    for (QDeadlineTimer deadline(30000); !deadline.hasExpired(); QThread::msleep(10)) {
        if (scalar(waiting) > 0) {
            failure.clear();
            break;
        }
    }
    scalar(QStringLiteral("select count(*) from (select pg_terminate_backend(%1)) t").arg(pid));
    return failure;
}

// A billing item with one concept of two calculation lines.
void addItem(Tcotizacion &q, const QString &nombre)
{
    Trubro_facturacion &rubro = q.rubros.add().rubro;
    rubro.nombre_cliente = nombre;
    rubro.modo_liquidacion = 2;
    Tlinea_rubro &concepto = rubro.conceptos.add();
    concepto.concepto = 900 + q.rubros.count();
    concepto.lineas.add().valor = 1;
    concepto.lineas.add().valor = 2;
}

class QuotesOnPostgresTest : public QuotesTest
{
protected:
    // A second connection to this test's database.
    std::unique_ptr<DBConn> connect()
    {
        auto other = std::make_unique<DBConn>();
        TDBParameters p = parameters;
        EXPECT_TRUE(other->Connect(p, {})) << other->lastError().toStdString();
        return other;
    }

    // Saves q, which works on its own connection saver, while the concept calculation lines
    // are locked from the fixture's connection, so the save stops after rewriting the header
    // and part of the items; a third connection then ends the saving backend.
    void cutSavePartWay(Tcotizacion &q, DBConn &saver)
    {
        TImpQuery pidQuery(&saver, true);
        pidQuery.SQL = QStringList{QStringLiteral("select pg_backend_pid()")};
        pidQuery.setActive(true);
        const int pid = pidQuery.Fields(0).AsInteger();
        pidQuery.Close();
        db.BeginTransaction();
        run({QStringLiteral("lock table COTI0007 in exclusive mode")});
        auto terminator = std::async(std::launch::async, terminateWhenBlocked, alias, pid);
        EXPECT_THROW(q.salvo(), EDatabaseError);
        EXPECT_EQ(terminator.get(), QString());
        db.RollbackTransaction();
    }
};

TEST_P(QuotesOnPostgresTest, SaveCutPartWayLeavesTheStoredQuotationAsItWas)
{
    const int cod = demoCodes(false).first();
    const QStringList before = storedRows(db, cod);
    auto saver = connect();
    Tcotizacion q(saver.get());
    ASSERT_TRUE(q.cargo(cod));
    ASSERT_GT(q.rubros.count(), 0);
    q.nombre = QStringLiteral("NOMBRE NUEVO");
    for (int n = 0; n < 3; ++n)
        addItem(q, QStringLiteral("RUBRO AGREGADO"));

    cutSavePartWay(q, *saver);

    EXPECT_EQ(q.codigo, cod);
    EXPECT_EQ(storedRows(*connect(), cod), before);
}

TEST_P(QuotesOnPostgresTest, NewQuotationWhoseSaveIsCutKeepsNoCode)
{
    const int headers = countRows(QStringLiteral("from COTI0001"));
    auto saver = connect();
    Tcotizacion q(saver.get());
    q.inicializo();
    q.nombre = QStringLiteral("COTIZACION CORTADA");
    addItem(q, QStringLiteral("RUBRO"));

    cutSavePartWay(q, *saver);

    EXPECT_EQ(q.codigo, 0);
    auto fresh = connect();
    EXPECT_EQ(Tcotizacion(fresh.get()).doy_codigo(q.nombre), 0);
    EXPECT_EQ(countRows(QStringLiteral("from COTI0001")), headers);
}

TEST_P(QuotesOnPostgresTest, TwoProcessesSavingNewQuotationsAtOnceStoreEveryOneWhole)
{
    const int maxBefore = firstValue(QStringLiteral("select max(codigo) from COTI0001")).toInt();
    QProcess savers[2];
    const QString prefixes[2] = {QStringLiteral("PUESTO A"), QStringLiteral("PUESTO B")};
    for (int i = 0; i < 2; ++i) {
        savers[i].setProcessEnvironment(OdbcTestEnvironment::instance().processEnvironment());
        savers[i].start(QStringLiteral(QM_QUOTATION_SAVER),
                        {alias, prefixes[i], QString::number(kSavedPerProcess)});
    }
    // Both start saving once both are connected.
    for (QProcess &saver : savers) {
        while (!saver.canReadLine())
            ASSERT_TRUE(saver.waitForReadyRead(60000))
                << saver.readAllStandardError().toStdString();
        saver.readLine();
    }
    for (QProcess &saver : savers)
        saver.write("\n");
    QMap<int, QString> reported;
    for (QProcess &saver : savers) {
        ASSERT_TRUE(saver.waitForFinished(300000));
        ASSERT_EQ(saver.exitCode(), 0) << saver.readAllStandardError().toStdString();
        for (const QString &line : QString::fromUtf8(saver.readAllStandardOutput()).split(
                 QLatin1Char('\n'), Qt::SkipEmptyParts))
            reported.insert(line.section(QLatin1Char('\t'), 0, 0).toInt(),
                            line.section(QLatin1Char('\t'), 1));
    }
    EXPECT_EQ(reported.size(), 2 * kSavedPerProcess);

    QMap<int, QString> stored;
    auto q = query();
    q->SQL << QStringLiteral("select codigo, nombre from COTI0001 where codigo > %1")
                  .arg(maxBefore);
    for (q->setActive(true); !q->Eof(); q->Next())
        stored.insert(q->Fields(0).AsInteger(), q->Fields(1).AsString());
    EXPECT_EQ(stored, reported);
    // Every new quotation holds its item, the item's concept with its line and the item's line.
    for (const char *table : {"COTI0003", "COTI0004", "COTI0007", "COTI0008"})
        EXPECT_EQ(countRows(QStringLiteral("from COTI0001 c where codigo > %1 and (select count(*) "
                                           "from %2 i where i.CodCoti = c.codigo) <> 1")
                                .arg(maxBefore)
                                .arg(QLatin1StringView(table))),
                  0)
            << table;
}

TEST_P(QuotesTest, TextsThatLookLikeSqlAreStoredAndReadBackVerbatim)
{
    const QString texts[] = {
        QStringLiteral("O'Brien'; DROP TABLE COTI0001; --"),
        QStringLiteral("\"x\" -- y"),
        QStringLiteral("1' OR '1'='1"),
        QStringLiteral("C:\\tmp\\' ; delete from COTI0003 /* ? {fn now()} :nombre */"),
    };
    for (const QString &text : texts) {
        SCOPED_TRACE(text.toStdString());
        Tcoti_cliente q(&db);
        q.inicializo();
        q.nombre = text;
        q.observacion = text;
        q.cliente = text;
        addItem(q, text);
        q.rubros.getItem(0).rubro.observaciones = text;
        q.salvo();

        Tcoti_cliente leida(&db);
        ASSERT_TRUE(leida.cargo(q.codigo));
        ASSERT_EQ(leida.rubros.count(), 1);
        const Trubro_facturacion &rubro = leida.rubros.getItem(0).rubro;
        EXPECT_EQ((QStringList{leida.nombre, leida.observacion, leida.cliente,
                               rubro.nombre_cliente, rubro.observaciones}),
                  QStringList(5, text));
        EXPECT_EQ(leida.doy_codigo(text), q.codigo);
    }
}

}  // namespace

QM_INSTANTIATE_FOR_POSTGRES_AND_PROXY(QuotesOnPostgresTest);
QM_INSTANTIATE_FOR_ENGINES_AND_PROXY(QuotesTest);
