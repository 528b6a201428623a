/*
 * Checks, once on SQLite and once on PostgreSQL, that DatabaseSetup builds each database's tables
 * from the scripts under the source directory and, on request, loads demo rows. SetUp gives every
 * test its own new data source and connects the shared DBConn to it. Each test then runs
 * DatabaseSetup, either for every database through setUpAll or for one database, and inspects the
 * result with the query helpers number, column, execute and hasTable. The expectedTables list is
 * the reference for the table names and for the order in which the reports must list them.
 */
#include "database_setup.h"
#include "dbconn.h"
#include "edatabaseerror.h"
#include "odbc_test_environment.h"
#include "setup_error.h"
#include "timpquery.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Test parameter; engineName turns it into the suffix of each test's name.
enum class Engine { SQLite, PostgreSQL };

// Pairs a database name with the tables its setup must report, in report order; the tests compare
// whole QStringLists, so the order matters.
struct DatabaseTables
{
    // Key into the report map returned by setUpAll, converted from UTF-8.
    const char *database;
    QStringList tables;
};

// Holds four entries; tests index entry 0 as the coti database.
const DatabaseTables expectedTables[] = {
    {"coti",
     {"COTI0001", "COTI0002", "COTI0003", "COTI0004", "COTI0006", "COTI0007", "COTI0008",
      "COTIVARIABLES"}},
    {"dua", {"LG000002", "LG000003", "LG000014", "EMPRESAS", "DUA00141", "DUA00004", "D0000006",
             "D0000012"}},
    {"contab", {"C0000018a", "CJ000019", "D0000002"}},
    {"aduana", {"DUA00001", "DUA00002", "DUA00003", "DUA00006", "DUA00027", "DUA00113"}},
};

// Concatenates the tables of every entry in array order, giving the full list that rowCounts
// counts after a complete setup.
QStringList allExpectedTables()
{
    QStringList tables;
    for (const DatabaseTables &entry : expectedTables)
        tables += entry.tables;
    return tables;
}

// Yields an empty string when QM_SOURCE_DIR is unset.
QString sourceDir()
{
    return QString::fromLocal8Bit(qgetenv("QM_SOURCE_DIR"));
}

// Eight digits in year, month, day order, so comparing them as text against the demo validity
// dates gives the same result as comparing the dates.
QString today()
{
    return QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
}

// gtest appends the returned text to the test name, so it may contain only letters, digits and
// underscores.
std::string engineName(const ::testing::TestParamInfo<Engine> &info)
{
    return info.param == Engine::SQLite ? "SQLite" : "PostgreSQL";
}

// A fresh, empty data source of one engine per test, all four databases in it.
class DatabaseSetupTest : public ::testing::TestWithParam<Engine>
{
protected:
    // Every test, for each engine, starts on an empty data source of its own, so no test sees
    // another test's tables.
    void SetUp() override
    {
        // Static and shared by every fixture instance, so the aliases run qm_dbsetup_1,
        // qm_dbsetup_2 and so on across the whole suite and never repeat.
        static int serial = 0;
        alias = QStringLiteral("qm_dbsetup_%1").arg(++serial);
        if (GetParam() == Engine::PostgreSQL)
            QM_ADD_POSTGRES_OR_SKIP(alias);
        else
            OdbcTestEnvironment::instance().addSqliteDataSource(alias);
        // Only the alias is set, so the connection details come from the data source registered
        // just above.
        TDBParameters parameters;
        parameters.Alias = alias;
        // An assertion failure in SetUp stops the test before its body runs, and the message
        // carries the connection error.
        ASSERT_TRUE(db.Connect(parameters, alias)) << db.lastError().toStdString();
    }

    // Runs every database named by DatabaseSetup::databaseNames in turn, each with a new
    // DatabaseSetup on the one connection, and keys each report by database name. The default
    // source is read again at every call.
    QMap<QString, SetupReport> setUpAll(bool withDemo, const QString &source = sourceDir())
    {
        QMap<QString, SetupReport> reports;
        for (const QString &database : DatabaseSetup::databaseNames())
            reports.insert(database, DatabaseSetup(db, source).run(database, withDemo));
        return reports;
    }

    // Runs a statement that returns no rows. Database errors reach the caller as EDatabaseError,
    // which the key tests rely on.
    void execute(const QString &statement)
    {
        TImpQuery query(&db);
        query.SQL << statement;
        query.ExecSQL();
    }

    // Returns the first column of the first row. Several tests also use it only to probe whether a
    // select can run, in which case the value is ignored.
    int number(const QString &select)
    {
        TImpQuery query(&db);
        query.SQL << select;
        query.setActive(true);
        return query.Fields(0).AsInteger();
    }

    // Collects the first column of every row in result order; with an order by clause, this lets a
    // test compare against a fixed list.
    QList<int> column(const QString &select)
    {
        TImpQuery query(&db);
        query.SQL << select;
        query.setActive(true);
        QList<int> values;
        for (; !query.Eof(); query.Next())
            values << query.Fields(0).AsInteger();
        return values;
    }

    // Maps each expected table to its row count so that two complete runs can be compared with one
    // equality check.
    QMap<QString, int> rowCounts()
    {
        QMap<QString, int> counts;
        for (const QString &table : allExpectedTables())
            counts.insert(table, number(QStringLiteral("select count(*) from ") + table));
        return counts;
    }

    // Compares without regard to case because the engines can report the names in a different case
    // from the one the scripts use.
    bool hasTable(const QString &table) const
    {
        QStringList names;
        db.GetTableNames(names);
        return names.contains(table, Qt::CaseInsensitive);
    }

    // Unique per test, set in SetUp.
    QString alias;
    DBConn db;
};

// On an empty data source without demo rows, each database must report all its tables as new, in
// the listed order, with none already existing and no rows inserted.
TEST_P(DatabaseSetupTest, CreatesEveryTableOfEachDatabase)
{
    const QMap<QString, SetupReport> reports = setUpAll(false);
    for (const DatabaseTables &entry : expectedTables) {
        SCOPED_TRACE(entry.database);
        // A database missing from the map yields a default SetupReport, so the expectations below
        // fail instead of the lookup crashing.
        const SetupReport &report = reports.value(QString::fromUtf8(entry.database));
        EXPECT_EQ(report.createdTables, entry.tables);
        EXPECT_TRUE(report.existingTables.isEmpty());
        EXPECT_EQ(report.insertedRows, 0);
        for (const QString &table : entry.tables)
            EXPECT_TRUE(hasTable(table)) << table.toStdString();
    }
}

// Each select names every column the program reads from one table. It must run on the freshly
// created, empty tables.
TEST_P(DatabaseSetupTest, TablesHoldTheColumnsTheProgramUsesAndOlderLayoutsLackTheUpgradedOnes)
{
    // The demo rows are left out because only the layout is under test.
    setUpAll(false);
    const char *readable[] = {
        "select codigo, nombre, tipo_oper, operativa, sub_operativa, receptoria, transporte, "
        "vigencia_desde, vigencia_hasta, funcionario, fecha, estado, padre, observacion, cliente, "
        "plazo_pago, liq_comision, empresa from COTI0001",
        "select CodCoti, grupo, estado, usuario, tipo, fecha, observacion from COTI0002",
        "select CodCoti, Orden, nombre_cliente, modo_liquidacion, moneda, minimo, maximo, observa, "
        "abrir_conceptos, indfact from COTI0003",
        "select CodCoti, Orden_Rubro, Orden, concepto, maximo, moneda, siempre_cobra, "
        "separa_concepto, anticipa, liq_impuestos, sobre_liquida from COTI0004",
        "select codigo, nombre from COTI0006",
        "select CodCoti, OrdenRubro, OrdenConc, Orden, condicion, desde, hasta, tipo_calculo, "
        "valor, sobre from COTI0007",
        "select CodCoti, Orden_Rubro, Orden, var_condicion, desde, hasta, tipo_calculo, valor, "
        "sobre_valor from COTI0008",
        "select codigo, condicion, tipo from COTIVARIABLES",
        "select codigo, nombre from LG000002",
        "select codigo, nombre, operacion from LG000003",
        "select codigo, nombre, mail, seccion, UsrName, Pswd from LG000014",
        "select codigo, nombre from EMPRESAS",
        "select codigo, nombre, valor, minimo, defecto, tipo, sobre, moneda, grupo, sistema, VENTA, "
        "ANTICIPO, LIQ_IVA, LIQ_COFIS, LIQ_LEY from D0000012",
        "select concepto, empresa, tipoConcepto from DUA00141",
        "select codigo, tipo, nombre, nombreA, direccion, nombre_fact, telefono, fax, actividad, "
        "dir_ind, nivel, cont_iva, cont_ant, cont_imesi, cofis, encargado, mail, pass_latu, "
        "observaciones, cli_dua, dest_exp, dest_tto, cli_doc_gral, num_reg_calzado, "
        "num_reg_vestimenta from DUA00004",
        "select importador, TIPO_OPER, dua from D0000006",
        "select gasto, moneda, tipo, codext from C0000018a",
        "select IdProveedor, IdConcepto from CJ000019",
        "select importador from D0000002",
        "select codigo, nombre, tipo, defecto, envia_msg, impuestos from DUA00001",
        "select codigo, nombre, desde, hasta, amparo from DUA00002",
        "select codigo, nombre from DUA00003",
        "select codigo, nombre, codigo_dgi from DUA00006",
        "select codigo, nombre, regimen, cod_oper, largo, largo_dna, normal from DUA00027",
        "select subregimen, cod_regimen from DUA00113",
    };
    // Only whether the statement runs matters here, since a missing column makes it throw.
    for (const char *select : readable)
        EXPECT_NO_THROW(number(QString::fromUtf8(select))) << select;

    // The program's start-up probes these and adds them; they must be missing at first.
    const char *upgraded[] = {
        "select indfact from D0000012",     "select activo from D0000012",
        "select irae from D0000012",        "select pagoterceros from D0000012",
        "select descripcionfactura from D0000012", "select anulado from DUA00004",
        "select pais from DUA00004",        "select mailFact from DUA00004",
        "select codcli from DUA00004",      "select NUMERAL01 from DUA00004",
    };
    // Each select reads a column that is added after setup, so each must fail while the schema is
    // still in its initial layout.
    for (const char *select : upgraded)
        EXPECT_THROW(number(QString::fromUtf8(select)), EDatabaseError) << select;
}

// Loads the demo rows first. Each insert below repeats a key value that the demo data already
// holds, so the database must refuse every one of them.
TEST_P(DatabaseSetupTest, KeysRejectADuplicate)
{
    setUpAll(true);
    const char *duplicates[] = {
        "INSERT INTO COTI0001 (codigo) VALUES (1)",
        "INSERT INTO COTI0003 (CodCoti, Orden) VALUES (1, 1)",
        "INSERT INTO COTI0004 (CodCoti, Orden_Rubro, Orden) VALUES (1, 1, 1)",
        "INSERT INTO COTI0006 (codigo) VALUES ('PRECIO')",
        "INSERT INTO COTI0007 (CodCoti, OrdenRubro, OrdenConc, Orden) VALUES (1, 2, 1, 1)",
        "INSERT INTO COTI0008 (CodCoti, Orden_Rubro, Orden) VALUES (1, 1, 1)",
        "INSERT INTO COTIVARIABLES (codigo) VALUES (1)",
        "INSERT INTO LG000002 (codigo) VALUES (1)",
        "INSERT INTO LG000003 (codigo) VALUES (1)",
        "INSERT INTO LG000014 (codigo) VALUES (1)",
        "INSERT INTO EMPRESAS (codigo) VALUES (1)",
        "INSERT INTO D0000012 (codigo, nombre) VALUES (1, 'OTRO')",
        "INSERT INTO D0000012 (nombre) VALUES ('ALMACENAJE')",
        "INSERT INTO DUA00141 (concepto, empresa) VALUES (1, 1)",
        "INSERT INTO DUA00001 (codigo) VALUES (1)",
        "INSERT INTO DUA00002 (codigo) VALUES (1)",
        "INSERT INTO DUA00003 (codigo) VALUES (1)",
        "INSERT INTO DUA00006 (codigo) VALUES (0)",
        "INSERT INTO DUA00027 (codigo, cod_oper) VALUES (13, 20)",
        "INSERT INTO DUA00113 (subregimen, cod_regimen) VALUES (13, 5)",
    };
    // Each refused insert must surface as EDatabaseError; the failing statement is printed with
    // the message.
    for (const char *insert : duplicates)
        EXPECT_THROW(execute(QString::fromUtf8(insert)), EDatabaseError) << insert;
    // Positions are keys together with the quotation: the same position elsewhere is fine.
    EXPECT_NO_THROW(execute(QStringLiteral("INSERT INTO COTI0003 (CodCoti, Orden) VALUES (8, 2)")));
    // A new codigo with another cod_oper is accepted, which shows that the refusal of (13, 20)
    // above comes from a key clash and not from the table refusing every insert.
    EXPECT_NO_THROW(execute(QStringLiteral(
        "INSERT INTO DUA00027 (codigo, cod_oper, nombre) VALUES (11, 40, 'OTRO')")));
}

// Sets up only the dua database. The worked numbers: into an empty D0000012 an insert without
// codigo gets 1; after an explicit 40, the next one gets 41, so the next code follows the highest
// code and does not count inserts.
TEST_P(DatabaseSetupTest, ConceptTableAssignsTheNextCodeWhenAnInsertLeavesItOut)
{
    DatabaseSetup(db, sourceDir()).run(QStringLiteral("dua"), false);
    execute(QStringLiteral("insert into D0000012 (nombre) values ('PRIMERO')"));
    EXPECT_EQ(number(QStringLiteral("select codigo from D0000012 where nombre='PRIMERO'")), 1);

    execute(QStringLiteral("insert into D0000012 (codigo, nombre) values (40, 'CUARENTA')"));
    execute(QStringLiteral("insert into D0000012 (nombre) values ('SIGUIENTE')"));
    EXPECT_EQ(number(QStringLiteral("select codigo from D0000012 where nombre='SIGUIENTE'")), 41);
}

// Checks that the demo quotations exercise every state and satisfy the links between tables that
// the program assumes.
TEST_P(DatabaseSetupTest, DemoQuotationsCoverEveryStateAndHangTogether)
{
    setUpAll(true);
    // Distinct states in ascending order must be exactly 0 through 3, one or more quotations each.
    EXPECT_EQ(column(QStringLiteral("select distinct estado from COTI0001 order by estado")),
              (QList<int>{0, 1, 2, 3}));
    // A general quotation has no client: null or empty text. %1 is replaced by the table alias of
    // each query.
    const QString general = QStringLiteral("(%1.cliente is null or %1.cliente = '')");
    // At least six general quotations.
    EXPECT_GE(number(QStringLiteral("select count(*) from COTI0001 g where ") +
                     general.arg(QStringLiteral("g"))),
              6);
    // At least three client quotations whose parent is a general quotation in state 2.
    EXPECT_GE(number(QStringLiteral("select count(*) from COTI0001 p, COTI0001 g "
                                    "where p.padre = g.codigo and g.estado = 2 and p.cliente <> '' "
                                    "and ") +
                     general.arg(QStringLiteral("g"))),
              3);
    // At least five DUA00002 rows must be valid today, and exactly one must have expired. Both
    // checks compare text dates with today().
    EXPECT_GE(number(QStringLiteral("select count(*) from DUA00002 where desde <= '%1' "
                                    "and hasta >= '%1'")
                         .arg(today())),
              5);
    // Exactly one row whose end date lies before today.
    EXPECT_EQ(number(QStringLiteral("select count(*) from DUA00002 where hasta < '%1'")
                         .arg(today())),
              1);

    // Each of these finds demo rows that break a rule the program relies on.
    const char *faults[] = {
        // a sent quotation without log, or a log of a quotation that was never sent
        "select count(*) from COTI0001 c where c.estado > 0 and not exists "
        "(select 1 from COTI0002 l where l.CodCoti = c.codigo)",
        "select count(*) from COTI0002 l, COTI0001 c where l.CodCoti = c.codigo and c.estado = 0",
        // rows that belong to no quotation, item or concept line
        "select count(*) from COTI0003 r where not exists "
        "(select 1 from COTI0001 c where c.codigo = r.CodCoti)",
        "select count(*) from COTI0004 l where not exists (select 1 from COTI0003 r "
        "where r.CodCoti = l.CodCoti and r.Orden = l.Orden_Rubro)",
        "select count(*) from COTI0008 l where not exists (select 1 from COTI0003 r "
        "where r.CodCoti = l.CodCoti and r.Orden = l.Orden_Rubro)",
        "select count(*) from COTI0007 l where not exists (select 1 from COTI0004 c "
        "where c.CodCoti = l.CodCoti and c.Orden_Rubro = l.OrdenRubro and c.Orden = l.OrdenConc)",
        // a quotation without billing items
        "select count(*) from COTI0001 c where not exists "
        "(select 1 from COTI0003 r where r.CodCoti = c.codigo)",
        // a concept line whose concept is missing or not offered for billing items
        "select count(*) from COTI0004 l where not exists (select 1 from DUA00141 t "
        "where t.concepto = l.concepto and (t.tipoConcepto = 2 or t.tipoConcepto = 6))",
        // a concept imputed twice to one quotation
        "select count(*) from COTI0004 a, COTI0004 b where a.CodCoti = b.CodCoti "
        "and a.concepto = b.concepto and (a.Orden_Rubro < b.Orden_Rubro or "
        "(a.Orden_Rubro = b.Orden_Rubro and a.Orden < b.Orden))",
        // an item whose tax indicator differs from the one its concepts get at start-up
        "select count(*) from COTI0004 l, COTI0003 r, D0000012 g where r.CodCoti = l.CodCoti "
        "and r.Orden = l.Orden_Rubro and g.codigo = l.concepto and r.indfact <> case "
        "when g.sistema = 1 then 6 when g.LIQ_IVA = 1 or g.LIQ_IVA = 3 then 3 else 10 end",
        // modes 0 and 1 without calculation line or currency, mode 2 without concept
        "select count(*) from COTI0003 r where r.modo_liquidacion < 2 and (r.moneda = 0 or "
        "not exists (select 1 from COTI0008 l where l.CodCoti = r.CodCoti "
        "and l.Orden_Rubro = r.Orden))",
        "select count(*) from COTI0003 r where r.modo_liquidacion = 2 and not exists "
        "(select 1 from COTI0004 l where l.CodCoti = r.CodCoti and l.Orden_Rubro = r.Orden)",
        // a particular quotation of an unknown client or company
        "select count(*) from COTI0001 c where c.cliente <> '' and not exists "
        "(select 1 from DUA00004 d where d.nombre = c.cliente)",
        "select count(*) from COTI0001 c where c.cliente <> '' and not exists "
        "(select 1 from EMPRESAS e where e.codigo = c.empresa)",
        // a sub-operation outside its operation
        "select count(*) from LG000003 s where not exists "
        "(select 1 from LG000002 o where o.codigo = s.operacion)",
        "select count(*) from DUA00113 a where not exists "
        "(select 1 from DUA00027 s where s.codigo = a.subregimen)",
    };
    // Each query counts offending rows, so every one must return 0; the query text is printed when
    // one does not.
    for (const char *select : faults)
        EXPECT_EQ(number(QString::fromUtf8(select)), 0) << select;

    // Condition and base magnitudes of item lines belong to the quotation's operation type.
    for (const char *magnitude : {"var_condicion", "sobre_valor"})
        EXPECT_EQ(number(QStringLiteral(
                      "select count(*) from COTI0008 l, COTI0001 c where l.CodCoti = c.codigo "
                      "and l.%1 > 0 and c.tipo_oper >= 0 and not exists (select 1 from "
                      "COTIVARIABLES v where v.codigo = l.%1 and v.tipo = case c.tipo_oper "
                      "when 0 then 'OTRAS OPERACIONES' when 1 then 'DUA' else 'DSMRA' end)")
                      .arg(QString::fromUtf8(magnitude))),
                  0)
            << magnitude;
    // Each of the three operation types must have at least one variable, so the magnitude check
    // above cannot pass merely because a type has no variables.
    for (const char *type : {"OTRAS OPERACIONES", "DUA", "DSMRA"})
        EXPECT_GE(number(QStringLiteral("select count(*) from COTIVARIABLES where tipo = '%1'")
                             .arg(QString::fromUtf8(type))),
                  1)
            << type;
}

// Reading back a demo name with a non-ASCII letter shows that the text survives the demo script
// and the driver in both engines without losing its accent.
TEST_P(DatabaseSetupTest, DemoTextsKeepTheirAccents)
{
    setUpAll(true);
    TImpQuery query(&db);
    // Code 8 is the demo row whose name carries the accented letter.
    query.SQL << QStringLiteral("select nombre from DUA00002 where codigo = 8");
    query.setActive(true);
    EXPECT_EQ(query.FieldByName(QStringLiteral("nombre")).AsString(), QStringLiteral("PAYSANDÚ"));
}

// A second complete run over the filled databases must leave every row count as it was. Every
// report must list all tables as existing, none as created and no inserted rows.
TEST_P(DatabaseSetupTest, SecondRunChangesNothing)
{
    setUpAll(true);
    const QMap<QString, int> before = rowCounts();

    const QMap<QString, SetupReport> again = setUpAll(true);
    EXPECT_EQ(rowCounts(), before);
    for (const DatabaseTables &entry : expectedTables) {
        const SetupReport &report = again.value(QString::fromUtf8(entry.database));
        EXPECT_TRUE(report.createdTables.isEmpty()) << entry.database;
        EXPECT_EQ(report.existingTables, entry.tables);
        EXPECT_EQ(report.insertedRows, 0) << entry.database;
    }
}

// A table created and filled beforehand keeps its own row: the report lists it as existing and as
// filled, and no demo rows go into it. COTI0001 in the same database still gets its 14 demo rows.
TEST_P(DatabaseSetupTest, ExistingTableKeepsItsRowsWhileTheOthersGetDemoRows)
{
    // Created before any setup, with just two columns and no key.
    execute(QStringLiteral("CREATE TABLE COTI0006 (codigo VARCHAR(20), nombre VARCHAR(150))"));
    execute(QStringLiteral("INSERT INTO COTI0006 (codigo, nombre) VALUES ('PROPIO', 'PROPIO')"));

    const SetupReport report = DatabaseSetup(db, sourceDir()).run(QStringLiteral("coti"), true);
    EXPECT_TRUE(report.existingTables.contains(QStringLiteral("COTI0006")));
    EXPECT_TRUE(report.filledTables.contains(QStringLiteral("COTI0006")));
    EXPECT_EQ(number(QStringLiteral("select count(*) from COTI0006")), 1);
    EXPECT_EQ(number(QStringLiteral("select count(*) from COTI0001")), 14);
}

// Builds a source tree whose coti demo script fails on its second statement. The run must throw
// SetupError that names the script and line, and afterwards no coti table may exist, so table
// creation is undone together with the inserts.
TEST_P(DatabaseSetupTest, FailureRollsBackTheWholeDatabase)
{
    QTemporaryDir source;
    ASSERT_TRUE(source.isValid());
    // The tree follows the db/schema and db/demo layout that DatabaseSetup reads from the source
    // path.
    ASSERT_TRUE(QDir(source.path()).mkpath(QStringLiteral("db/demo")));
    ASSERT_TRUE(QDir(source.path()).mkpath(QStringLiteral("db/schema")));
    // The real coti schema is used, so only the demo script differs.
    ASSERT_TRUE(QFile::copy(QDir(sourceDir()).filePath(QStringLiteral("db/schema/coti.sql")),
                            QDir(source.path()).filePath(QStringLiteral("db/schema/coti.sql"))));
    QFile demo(QDir(source.path()).filePath(QStringLiteral("db/demo/coti.sql")));
    ASSERT_TRUE(demo.open(QIODevice::WriteOnly));
    demo.write("INSERT INTO COTI0006 (codigo, nombre) VALUES ('A', 'uno');\n"
               "INSERT INTO COTI0006 (codigo, nombre) VALUES ('A', 'otra vez');\n");
    demo.close();

    try {
        DatabaseSetup(db, source.path()).run(QStringLiteral("coti"), true);
        // Reached only if run returns normally.
        FAIL() << "the duplicate row was accepted";
    } catch (const SetupError &error) {
        EXPECT_TRUE(error.message().contains(QStringLiteral("coti.sql, line 2")))
            << error.message().toStdString();
    }
    // Entry 0 is coti; none of its tables may remain after the failure.
    for (const QString &table : expectedTables[0].tables)
        EXPECT_FALSE(hasTable(table)) << table.toStdString();
}

// An unknown database name, an unknown alias and a source directory that does not exist must each
// raise SetupError. None of them may leave a coti table behind.
TEST_P(DatabaseSetupTest, UnknownDatabaseOrDataSourceIsReported)
{
    EXPECT_THROW(DatabaseSetup(db, sourceDir()).run(QStringLiteral("ventas"), false), SetupError);
    EXPECT_THROW(DatabaseSetup::runOnAlias(QStringLiteral("NO_SUCH_ALIAS"), QStringLiteral("coti"),
                                           false, sourceDir()),
                 SetupError);
    EXPECT_THROW(DatabaseSetup(db, QStringLiteral("/nonexistent")).run(QStringLiteral("coti"), false),
                 SetupError);
    EXPECT_FALSE(hasTable(QStringLiteral("COTI0001")));
}

INSTANTIATE_TEST_SUITE_P(Engines, DatabaseSetupTest,
                         ::testing::Values(Engine::SQLite, Engine::PostgreSQL), engineName);

}  // namespace
