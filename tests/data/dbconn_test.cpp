/*
 * Tests DBConn: the engine name derived from the driver description of the ODBC data source,
 * failures reported through lastError instead of exceptions, and default credentials. It also
 * covers client naming, reconnecting with each ODBC access kind, and transactions and table
 * listing on each engine. sqliteAlias registers a fresh SQLite data source under a unique alias
 * and a chosen driver name, so every engine name can be reached through SQLite. A PostgreSQL-only
 * suite checks that the password cannot add connection-string attributes.
 */
#include "engine_fixture.h"

#include "edatabaseerror.h"
#include "installation_settings.h"
#include "odbc_test_environment.h"

#include <gtest/gtest.h>

namespace {

QString sqliteAlias(const QString &driverName = QStringLiteral("SQLite3"))
{
    // Each call registers a new alias, so the cases share no data source.
    const QString alias = uniqueAlias(QStringLiteral("qm_conn"));
    OdbcTestEnvironment::instance().addSqliteDataSource(alias, {}, driverName);
    return alias;
}

TDBParameters parametersFor(const QString &alias, TDBAccess kind = BDFireDac)
{
    TDBParameters parameters;
    parameters.Alias = alias;
    // Tipo defaults to BDFireDac.
    parameters.Tipo = kind;
    return parameters;
}

struct EngineNameCase
{
    const char *driverName;
    const char *engine;
};

// Driver entries that all reach the SQLite driver; only their names differ.
const EngineNameCase kEngineNameCases[] = {
    {"SQLite3", "SQLITE"},
    {"InterBase 6 Driver", "INTERBASE"},
    {"my interbase driver", "INTERBASE"},
    {"IB7 Client", "INTERBASE"},
    {"Microsoft Access SQL Server Bridge", "SQLSERVER"},
    {"Microsoft Access Driver", "ACCESS"},
    {"Adaptive Server Anywhere", "SYBASE"},
    {"Oracle in OraClient", "ORACLE"},
    {"MySQL ODBC Unicode", "MYSQL"},
    {"dBASE Files", "DBF"},
    {"Generic Files Driver", ""},
};

TEST(DBConnEngineName, FollowsTheDriverDescriptionOfTheDataSource)
{
    for (const EngineNameCase &c : kEngineNameCases) {
        SCOPED_TRACE(c.driverName);
        TDBParameters parameters = parametersFor(sqliteAlias(QString::fromLatin1(c.driverName)));
        DBConn db;
        EXPECT_TRUE(db.Connect(parameters, {})) << db.lastError().toStdString();
        // The connection succeeds in every case because the data source is SQLite. Only TipoMotor
        // follows the description: "my interbase driver" and "IB7 Client" give INTERBASE, a
        // description naming both Access and SQL Server gives SQLSERVER, and an unmatched one
        // gives an empty name.
        EXPECT_EQ(db.TipoMotor, QString::fromLatin1(c.engine));
    }
}

TEST(DBConnEngineName, AliasIsMatchedWithoutRegardToCase)
{
    const QString alias = sqliteAlias(QStringLiteral("InterBase 6 Driver"));
    // The lower-cased alias still finds the data source and its driver name.
    TDBParameters parameters = parametersFor(alias.toLower());
    DBConn db;
    db.Connect(parameters, {});
    EXPECT_EQ(db.TipoMotor, QStringLiteral("INTERBASE"));
}

TEST(DBConnConnect, FailsWithoutRaising)
{
    const QString alias = sqliteAlias();
    struct Case
    {
        const char *what;
        TDBParameters parameters;
        const char *engine;
        QString error;  // its start, in Spanish
    };
    TDBParameters desktopFile = parametersFor(alias);
    desktopFile.Path = QStringLiteral("/tmp/demo.mdb");
    const QString unavailable =
        QStringLiteral("Este tipo de acceso a la base de datos no está disponible");
    const Case cases[] = {
        {"unknown data source", parametersFor(QStringLiteral("qm_no_such_dsn")), "",
         QStringLiteral("Error de la base de datos. Detalle: ")},
        {"no data source name", parametersFor(QString()), "",
         QStringLiteral("Falta el nombre del origen de datos ODBC")},
        {"Paradox", parametersFor(alias, BDParadox), "PARADOX", unavailable},
        {"BDE", parametersFor(alias, BDBDE), "SQLITE", unavailable},
        {"undefined", parametersFor(alias, BDUnDefined), "SQLITE", unavailable},
        {"remote service", parametersFor(alias, BdWebData), "SQLITE",
         QStringLiteral("No se pudo consultar el servicio remoto de datos. ")},
        {"desktop database file", desktopFile, "SQLITE",
         QStringLiteral("Los archivos de base de datos de escritorio (/tmp/demo.mdb) no se pueden "
                        "abrir en este sistema")},
    };
    for (Case c : cases) {
        SCOPED_TRACE(c.what);
        DBConn db;
        bool connected = true;
        // Every case must fail through the return value and lastError, with no exception.
        EXPECT_NO_THROW(connected = db.Connect(c.parameters, {}));
        EXPECT_FALSE(connected);
        EXPECT_FALSE(db.IsConnected());
        EXPECT_TRUE(db.lastError().startsWith(c.error)) << db.lastError().toStdString();
        // An unknown or missing data source leaves TipoMotor empty, and Paradox sets "PARADOX".
        // The other unavailable kinds still resolve "SQLITE" from the data source before failing.
        EXPECT_EQ(db.TipoMotor, QString::fromLatin1(c.engine));
    }
}

TEST(DBConnConnect, EmptyCredentialsBecomeTheDefaultsInConnectionAndParameters)
{
    TDBParameters parameters = parametersFor(sqliteAlias());
    DBConn db;
    // Connect takes parameters by reference here, and empty credentials are written back into them
    // as well as into the connection.
    ASSERT_TRUE(db.Connect(parameters, {}));
    const QString adminPassword = InstallationSettings::databaseAdminPassword();
    EXPECT_FALSE(adminPassword.isEmpty());
    EXPECT_EQ(parameters.Username, QStringLiteral("sysdba"));
    EXPECT_EQ(parameters.Password, adminPassword);
    EXPECT_EQ(db.Usuario, QStringLiteral("sysdba"));
    EXPECT_EQ(db._usuario(), QStringLiteral("sysdba"));
    EXPECT_EQ(db.Password, adminPassword);
}

TEST(DBConnConnect, NamesTheClientAfterDbNameOrAlias)
{
    const QString alias = sqliteAlias();
    TDBParameters parameters = parametersFor(alias);
    DBConn named;
    DBConn unnamed;
    ASSERT_TRUE(named.Connect(parameters, QStringLiteral("COTI_COTI")));
    ASSERT_TRUE(unnamed.Connect(parameters, {}));
    EXPECT_EQ(named.Name, QStringLiteral("COTI_COTI"));
    // Without a name the client is called "_" followed by the alias.
    EXPECT_EQ(unnamed.Name, QLatin1Char('_') + alias);
}

TEST(DBConnConnect, EveryOdbcKindOpensTheDataSourceAndCanReconnect)
{
    const QString alias = sqliteAlias();
    DBConn db;
    EXPECT_FALSE(db.IsConnected());
    // One DBConn is reused for every kind, with DeConnect in between, and tipo records the kind of
    // the last connection.
    for (TDBAccess kind : {BDAdo, BDSqlConn, BDFireDac}) {
        SCOPED_TRACE(kind);
        TDBParameters parameters = parametersFor(alias, kind);
        ASSERT_TRUE(db.Connect(parameters, {})) << db.lastError().toStdString();
        EXPECT_TRUE(db.IsConnected());
        EXPECT_EQ(db.tipo, kind);
        db.DeConnect();
        EXPECT_FALSE(db.IsConnected());
    }
    TDBParameters paradox = parametersFor(alias, BDParadox);
    TDBParameters fireDac = parametersFor(alias);
    ASSERT_TRUE(db.Connect(fireDac, {}));
    // Connecting with an unavailable kind on an open connection leaves it disconnected.
    db.Connect(paradox, {});
    EXPECT_FALSE(db.IsConnected());
}

class DBConnEngine : public EngineTest
{
};

TEST_P(DBConnEngine, ReportsItsEngine)
{
    EXPECT_EQ(db.TipoMotor, isPostgres() ? QStringLiteral("POSTGRESQL") : QStringLiteral("SQLITE"));
}

TEST_P(DBConnEngine, RollbackUndoesAndCommitKeeps)
{
    run({QStringLiteral("create table movimientos (codigo integer)")});
    db.BeginTransaction();
    run({QStringLiteral("insert into movimientos (codigo) values (1)")});
    // The rollback removes the row inserted after BeginTransaction.
    db.RollbackTransaction();
    EXPECT_EQ(countRows(QStringLiteral("from movimientos")), 0);

    db.BeginTransaction();
    run({QStringLiteral("insert into movimientos (codigo) values (2)")});
    db.EndTransaction();
    EXPECT_FALSE(db.InTransaction());
    // After EndTransaction no transaction is open, so this rollback does not undo the committed
    // row.
    db.RollbackTransaction();
    EXPECT_EQ(countRows(QStringLiteral("from movimientos where codigo = 2")), 1);
}

TEST_P(DBConnEngine, ListsItsTables)
{
    run({QStringLiteral("create table clientes (codigo integer)")});
    QStringList tables;
    db.GetTableNames(tables);
    // The name is compared without regard to case, since each engine reports table names in its
    // own case.
    EXPECT_TRUE(tables.contains(QStringLiteral("clientes"), Qt::CaseInsensitive)) << tables.join(',').toStdString();
}

QM_INSTANTIATE_FOR_ENGINES(DBConnEngine);

class DBConnServer : public EngineTest
{
};

// Credentials are connection-string values: separators inside them must not add attributes.
TEST_P(DBConnServer, SeparatorsInThePasswordDoNotChangeTheDatabase)
{
    const auto currentDatabase = [](DBConn &conn) {
        TImpQuery q(&conn, true);
        q.SQL = QStringList{QStringLiteral("select current_database() as db")};
        q.setActive(true);
        return q.FieldByName(QStringLiteral("db")).AsString();
    };
    const QString expected = currentDatabase(db);
    // Both passwords try to end the value and add Database=postgres: one with a bare semicolon,
    // one with braces where "}}" stands for a literal closing brace. The connection must still
    // land in the same database.
    for (const char *password : {"x;Database=postgres", "{x}};Database=postgres"}) {
        SCOPED_TRACE(password);
        TDBParameters injected = parametersFor(alias);
        injected.Password = QString::fromLatin1(password);
        DBConn other;
        ASSERT_TRUE(other.Connect(injected, {})) << other.lastError().toStdString();
        EXPECT_EQ(currentDatabase(other), expected);
    }
}

// Only PostgreSQL runs this suite, because it relies on current_database().
INSTANTIATE_TEST_SUITE_P(Engines, DBConnServer, ::testing::Values(Engine::PostgreSQL), engineName);

}  // namespace
