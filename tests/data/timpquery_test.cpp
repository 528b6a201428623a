/*
 * Runs TImpQuery against live SQLite and PostgreSQL databases through EngineTest, with clientes
 * holding three rows. It covers walking rows, case-blind field lookup, error text, parameter
 * substitution, record counts, copying into a TMemTable, table versions kept in TABLESUPDATE,
 * adding missing columns, and literals read back. Two further suites use data sources of their
 * own: a dBASE-driver source for ten-character field names, and a PostgreSQL source appended to
 * the test odbc.ini whose failed statements inside a transaction are left to the program.
 */
#include "engine_fixture.h"

#include "edatabaseerror.h"
#include "odbc_test_environment.h"
#include "tmemtable.h"

#include <QFile>
#include <QSettings>
#include <QThread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using ::testing::HasSubstr;

class QueryTest : public EngineTest
{
protected:
    QStringList setupStatements() const override
    {
        // Distinct importe values let filters pick known rows: importe > 15 keeps Luis and Marta.
        return {QStringLiteral("create table clientes (codigo integer, nombre varchar(30), "
                               "importe double precision)"),
                QStringLiteral("insert into clientes values (1, 'Ana', 10.5)"),
                QStringLiteral("insert into clientes values (2, 'Luis', 20.25)"),
                QStringLiteral("insert into clientes values (3, 'Marta', 30)")};
    }
};

TEST_P(QueryTest, WalksRowsWithFieldsFoundWithoutRegardToCase)
{
    auto q = query();
    // Lines are appended with <<, giving a three-line statement.
    q->SQL << QStringLiteral("select codigo, nombre, importe") << QStringLiteral("from clientes")
           << QStringLiteral("order by codigo");
    q->setActive(true);
    EXPECT_TRUE(q->Active());
    QStringList seen;
    for (; !q->Eof(); q->Next()) {
        seen << QStringLiteral("%1 %2 %3")
                    .arg(q->FieldByName(QStringLiteral("CODIGO")).AsInteger())
                    .arg(q->FieldByName(QStringLiteral("Nombre")).AsString())
                    .arg(q->FieldByName(QStringLiteral("importe")).AsFloat());
    }
    // QString::arg prints 30.0 as "30".
    EXPECT_EQ(seen, (QStringList{"1 Ana 10.5", "2 Luis 20.25", "3 Marta 30"}));
    // Moving past the end keeps Eof set, and fields then read as null.
    q->Next();
    EXPECT_TRUE(q->Eof());
    EXPECT_TRUE(q->FieldByName(QStringLiteral("codigo")).IsNull());
    QStringList names;
    q->GetFieldNames(names);
    // Lower-cased because engines may report column names in another case.
    EXPECT_EQ(names.join(',').toLower(), QStringLiteral("codigo,nombre,importe"));
    q->setActive(false);
    EXPECT_FALSE(q->Active());
    EXPECT_TRUE(q->Eof());
}

TEST_P(QueryTest, MissingColumnRaisesNamingIt)
{
    auto q = query();
    q->SQL = QStringList{QStringLiteral("select codigo from clientes")};
    q->setActive(true);
    // The first name is missing and raises. The query is then closed, so asking for "codigo" on
    // the second pass also raises, and that message names it.
    for (const char *name : {"apellido", "codigo"}) {
        SCOPED_TRACE(name);
        try {
            q->FieldByName(QString::fromLatin1(name));
            FAIL() << "no error raised";
        } catch (const EDatabaseError &error) {
            EXPECT_THAT(error.message().toStdString(), HasSubstr(name));
        }
        q->setActive(false);
    }
}

// The user reads a Spanish sentence first, the driver's text after it.
TEST_P(QueryTest, DatabaseErrorsSaySoInSpanishAndCarryTheDriverText)
{
    auto q = query();
    // Returns the raised message, or an empty string that then fails the prefix check too.
    const auto failureOf = [&q](const QString &statement, bool opens) {
        q->SQL = QStringList{statement};
        try {
            if (opens)
                q->setActive(true);
            else
                q->ExecSQL();
            ADD_FAILURE() << "no error raised";
        } catch (const EDatabaseError &error) {
            return error.message();
        }
        return QString();
    };
    for (const QString &message :
         {failureOf(QStringLiteral("select * from tabla_inexistente"), true),
          failureOf(QStringLiteral("insert into tabla_inexistente values (1)"), false)}) {
        EXPECT_TRUE(message.startsWith(QStringLiteral("Error de la base de datos. Detalle: ")))
            << message.toStdString();
        EXPECT_THAT(message.toStdString(), HasSubstr("tabla_inexistente"));
    }
    // A failed open leaves the query inactive.
    EXPECT_FALSE(q->Active());
}

TEST_P(QueryTest, ParametersAreSubstitutedWhenOpeningOnly)
{
    auto q = query();
    q->SQL = QStringList{QStringLiteral("update clientes set nombre = 'Cambiado'"),
                         QStringLiteral("where codigo = :CODIGO")};
    // Names match without regard to case, so "codigo" fills :CODIGO here, and both :codigo and
    // :Codigo below.
    q->ParamByName(QStringLiteral("codigo"), QStringLiteral("2"));
    try {
        q->ExecSQL();
    } catch (const EDatabaseError &) {
        // The marker reaches the engine as it is; PostgreSQL rejects it.
    }
    // Either way, row 2 keeps "Luis", because ExecSQL does not substitute.
    EXPECT_EQ(firstValue(QStringLiteral("select nombre from clientes where codigo = 2")),
              QStringLiteral("Luis"));

    q->SQL = QStringList{QStringLiteral("select nombre from clientes"),
                         QStringLiteral("where codigo = :codigo or codigo = :Codigo")};
    q->setActive(true);
    EXPECT_EQ(q->FieldByName(QStringLiteral("nombre")).AsString(), QStringLiteral("Luis"));
    // Substitution rewrites the SQL lines in place.
    EXPECT_EQ(q->SQL.at(1), QStringLiteral("where codigo = 2 or codigo = 2"));

    q->setActive(false);
    // Closing clears the parameters, so they must be set again before each open.
    EXPECT_TRUE(q->Parameters().isEmpty());
}

TEST_P(QueryTest, RecordCountRunsTheCountStatement)
{
    auto q = query();
    q->SQL = QStringList{QStringLiteral("select codigo, nombre from clientes"),
                         QStringLiteral("where importe > 15"), QStringLiteral("order by nombre")};
    q->setActive(true);
    // Rows with importe > 15 are Luis (20.25) and Marta (30), so 2, with the order by dropped from
    // the count.
    EXPECT_EQ(q->RecordCount(), 2);
}

TEST_P(QueryTest, CopiesEveryRowIntoAMemTable)
{
    auto q = query();
    q->SQL = QStringList{QStringLiteral("select codigo, nombre from clientes order by codigo")};
    q->setActive(true);
    // Moving off the first row shows that the copy still takes every row.
    q->Next();
    TMemTable table;
    q->copio_a_memTable(table);
    ASSERT_EQ(table.RecordCount(), 3);
    ASSERT_EQ(table.FieldCount(), 2);
    QStringList names;
    for (; !table.Eof(); table.Next())
        names << table.FieldByName(QStringLiteral("NOMBRE")).AsString();
    EXPECT_EQ(names, (QStringList{"Ana", "Luis", "Marta"}));
    // Only the selected columns are copied, so importe is unknown to the table.
    EXPECT_THROW(table.FieldByName(QStringLiteral("importe")), EDatabaseError);
}

TEST_P(QueryTest, VersionsTellWhetherDataReadEarlierIsCurrent)
{
    auto reader = query();
    // Without setValidarUpdate, the data always counts as current.
    EXPECT_TRUE(reader->Datos_Vigentes(QStringLiteral("clientes")));
    EXPECT_TRUE(reader->Datos_Vigentes(QStringLiteral("clientes")));

    reader->setValidarUpdate(true);
    EXPECT_FALSE(reader->Datos_Vigentes(QString()));
    // The first validated check reports stale.
    EXPECT_FALSE(reader->Datos_Vigentes(QStringLiteral("clientes")));  // creates TABLESUPDATE
    auto writer = query();
    writer->setValidarUpdate(true);
    writer->SQL = QStringList{QStringLiteral("update clientes set importe = 0 where codigo = 1")};
    // A validating writer records its change to clientes.
    writer->ExecSQL();

    auto fresh = query();
    fresh->setValidarUpdate(true);
    // A new reader sees stale once, then current once it holds the latest version.
    EXPECT_FALSE(fresh->Datos_Vigentes(QStringLiteral("clientes")));
    EXPECT_TRUE(fresh->Datos_Vigentes(QStringLiteral("clientes")));

    QThread::msleep(5);
    writer->SQL = QStringList{QStringLiteral("delete from clientes where codigo = 3")};
    writer->ExecSQL();
    // A later change makes the remembered version stale again.
    EXPECT_FALSE(fresh->Datos_Vigentes(QStringLiteral("clientes")));
    EXPECT_TRUE(fresh->Datos_Vigentes(QStringLiteral("clientes")));
}

TEST_P(QueryTest, ColumnsAreAddedToAnOldTableOnce)
{
    auto q = query();
    struct Case
    {
        const char *column;
        QMetaType::Type type;
    };
    for (Case c : {Case{"observaciones", QMetaType::QString}, Case{"cantidad", QMetaType::Int},
                   Case{"tasa", QMetaType::Double}, Case{"alta", QMetaType::QDateTime}}) {
        const QString column = QString::fromLatin1(c.column);
        SCOPED_TRACE(c.column);
        // Both calls return true, the first on a table lacking the column, while verificar_campo
        // on the same column then returns false.
        EXPECT_TRUE(q->verificar_campo_existencia(column, QStringLiteral("clientes"), c.type, 40));
        EXPECT_TRUE(q->verificar_campo_existencia(column, QStringLiteral("clientes"), c.type, 40));
        EXPECT_FALSE(q->verificar_campo(column, QStringLiteral("clientes"), c.type, 40));
    }
    EXPECT_FALSE(q->verificar_campo(QStringLiteral("foto"), QStringLiteral("clientes"),
                                    QMetaType::QByteArray, 0));
    // set_value_for_all fills the column in every row. It returns false for an empty value and for
    // "20220305" on a date-time column; the count of 3 confirms both accepted values reached all
    // rows.
    EXPECT_TRUE(q->set_value_for_all(QStringLiteral("observaciones"), QStringLiteral("clientes"),
                                     QStringLiteral("O'Neil"), QMetaType::QString));
    EXPECT_TRUE(q->set_value_for_all(QStringLiteral("cantidad"), QStringLiteral("clientes"),
                                     QStringLiteral("7"), QMetaType::Int));
    EXPECT_FALSE(q->set_value_for_all(QStringLiteral("cantidad"), QStringLiteral("clientes"),
                                      QString(), QMetaType::Int));
    EXPECT_FALSE(q->set_value_for_all(QStringLiteral("alta"), QStringLiteral("clientes"),
                                      QStringLiteral("20220305"), QMetaType::QDateTime));
    EXPECT_EQ(countRows(QStringLiteral("from clientes where observaciones = 'O''Neil' and "
                                       "cantidad = 7")),
              3);
}

// Probes and upgrades fail on purpose; inside a transaction that must not cost earlier work.
TEST_P(QueryTest, IgnoredErrorsKeepAnOpenTransactionUsable)
{
    // On PostgreSQL a failed statement spoils the whole open transaction, so the deliberately
    // failing probes below must not leave it so.
    db.BeginTransaction();
    run({QStringLiteral("insert into clientes (codigo) values (10)")});
    auto q = query();
    q->setValidarUpdate(true);
    q->Datos_Vigentes(QStringLiteral("clientes"));
    EXPECT_FALSE(q->verificar_campo(QStringLiteral("nombre"), QStringLiteral("clientes"),
                                    QMetaType::QString, 30));
    EXPECT_TRUE(q->verificar_campo_existencia(QStringLiteral("nombre"), QStringLiteral("clientes"),
                                              QMetaType::QString, 30));
    run({QStringLiteral("insert into clientes (codigo) values (11)")});
    db.EndTransaction();
    EXPECT_EQ(countRows(QStringLiteral("from clientes where codigo in (10, 11)")), 2);
    // TABLESUPDATE exists after the commit but has no rows, since no validating writer ran.
    EXPECT_EQ(countRows(QStringLiteral("from TABLESUPDATE")), 0);
}

TEST_P(QueryTest, LiteralsAreReadBackByTheEngine)
{
    // PostgreSQL gets a boolean column and SQLite an integer; the float type comes from DoubleDef.
    run({QStringLiteral("create table literales (fecha timestamp, activo %1, valor %2)")
             .arg(isPostgres() ? QStringLiteral("boolean") : QStringLiteral("integer"),
                  query()->DoubleDef())});
    auto q = query();
    const TDateTime when = TDateTime::fromDateTime(QDateTime(QDate(2022, 3, 5), QTime(14, 30)));
    q->SQL = QStringList{QStringLiteral("insert into literales values (%1, %2, %3)")
                             .arg(q->fecha_sql(when), q->bool_sql(true), q->FloatToStr(12.5))};
    q->ExecSQL();
    q->SQL = QStringList{QStringLiteral("select fecha, activo, valor from literales")};
    q->setActive(true);
    EXPECT_EQ(q->FieldByName(QStringLiteral("fecha")).AsDateTime(), when);
    EXPECT_TRUE(q->FieldByName(QStringLiteral("activo")).AsBoolean());
    EXPECT_DOUBLE_EQ(q->FieldByName(QStringLiteral("valor")).AsFloat(), 12.5);
}

QM_INSTANTIATE_FOR_ENGINES(QueryTest);

TEST(QueryOnDbf, FieldNamesAreCutToTenCharacters)
{
    const QString alias = uniqueAlias(QStringLiteral("qm_dbf"));
    // An empty second argument, with the driver named by the third.
    OdbcTestEnvironment::instance().addSqliteDataSource(alias, {}, QStringLiteral("dBASE Files"));
    TDBParameters parameters;
    parameters.Alias = alias;
    DBConn db;
    ASSERT_TRUE(db.Connect(parameters, {}));
    TImpQuery q(&db, true);
    q.SQL = QStringList{QStringLiteral("select 'caja' as DESCRIPCIO")};
    q.setActive(true);
    // A longer name maps to its first ten characters: "DESCRIPCION1" becomes "DESCRIPCIO".
    EXPECT_EQ(q.FieldName(QStringLiteral("DESCRIPCION1")), QStringLiteral("DESCRIPCIO"));
    EXPECT_EQ(q.FieldByName(QStringLiteral("DESCRIPCION1")).AsString(), QStringLiteral("caja"));
}

// A PostgreSQL data source whose driver leaves failed statements of a transaction to the
// program (no automatic rollback of the statement).
class PostgresWithoutStatementRollback : public EngineTest
{
};

TEST_P(PostgresWithoutStatementRollback, IgnoredErrorsKeepTheTransactionUsable)
{
    const QString odbcIni = OdbcTestEnvironment::instance().directory() + QStringLiteral("/odbc.ini");
    QSettings source(odbcIni, QSettings::IniFormat);
    source.beginGroup(alias);
    // Copies the driver, server, port and database of the fixture's section into a new
    // "<alias>_nop" section, adding a Protocol line.
    const QString section = QStringLiteral("\n[%1_nop]\nDriver=%2\nServername=%3\nPort=%4\n"
                                           "Database=%5\nProtocol=7.4-0\n")
                                .arg(alias, source.value("Driver").toString(),
                                     source.value("Servername").toString(),
                                     source.value("Port").toString(),
                                     source.value("Database").toString());
    QFile file(odbcIni);
    // Appending keeps the existing sections; the new name is then connected to within the same
    // process.
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write(section.toUtf8());
    file.close();

    TDBParameters nop;
    nop.Alias = alias + QStringLiteral("_nop");
    DBConn conn;
    ASSERT_TRUE(conn.Connect(nop, {})) << conn.lastError().toStdString();
    TImpQuery q(&conn, true);
    // The same database as the fixture, where no suite statements ran, so clientes does not exist
    // yet.
    q.SQL = QStringList{QStringLiteral("create table clientes (codigo integer primary key, nombre varchar(10))")};
    q.ExecSQL();
    conn.BeginTransaction();
    q.SQL = QStringList{QStringLiteral("insert into clientes (codigo) values (1)")};
    q.ExecSQL();
    EXPECT_FALSE(q.verificar_campo(QStringLiteral("nombre"), QStringLiteral("clientes"),
                                   QMetaType::QString, 10));
    q.setValidarUpdate(true);
    EXPECT_FALSE(q.Datos_Vigentes(QStringLiteral("clientes")));
    q.SQL = QStringList{QStringLiteral("insert into clientes (codigo) values (2)")};
    q.ExecSQL();
    conn.EndTransaction();
    q.SQL = QStringList{QStringLiteral("select count(*) as n from clientes")};
    q.setActive(true);
    // Both inserts survived the failed probes and the commit.
    EXPECT_EQ(q.FieldByName(QStringLiteral("n")).AsInteger(), 2);
}

INSTANTIATE_TEST_SUITE_P(Engines, PostgresWithoutStatementRollback,
                         ::testing::Values(Engine::PostgreSQL), engineName);

}  // namespace
