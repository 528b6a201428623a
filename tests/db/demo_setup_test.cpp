/*
 * Runs the qm-demo-setup executable as a child process and checks the demo installation it writes:
 * ODBC and settings files, an environment file, copied templates and three SQLite databases. SetUp
 * builds a temporary source tree that links to the real db folder and holds two small templates.
 * runTool starts the binary from QM_BINARY_DIR with the ODBC test environment and captures its
 * merged output. onDatabase opens a written database file through a new SQLite data source so that
 * tests can count or change its rows. The tests cover a first run, an unchanged repeat, upgrading
 * the settings and grants of an older demo, and failing runs.
 */
#include "dbconn.h"
#include "odbc_test_environment.h"
#include "timpquery.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Yields an empty string when the variable is unset.
QString fromEnvironment(const char *name)
{
    return QString::fromLocal8Bit(qgetenv(name));
}

// Returns an empty string when the file cannot be opened, so a missing file shows up as a content
// mismatch.
QString readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The assertion returns only from this helper. The calling test carries on, and the failure is
// still recorded.
void writeFile(const QString &path, const QByteArray &contents)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    file.write(contents);
}

// Outcome of one tool run.
struct ToolRun
{
    // -1 when the tool did not finish in time.
    int exitCode;
    // Standard output and error together, or the process error text when it timed out.
    QString output;
};

// A source tree for the tool: the real db/ folder and a small templates/ folder.
class DemoSetupTest : public ::testing::Test
{
protected:
    // The fixture owns a new temporary directory, so every test starts without a demo
    // installation.
    void SetUp() override
    {
        ASSERT_TRUE(work.isValid());
        const QDir root(work.path());
        ASSERT_TRUE(root.mkpath(QStringLiteral("source/templates/Listado")));
        // A symbolic link, so the tool reads the real schema and demo scripts without copying
        // them.
        ASSERT_TRUE(QFile::link(QDir(fromEnvironment("QM_SOURCE_DIR")).filePath(QStringLiteral("db")),
                                root.filePath(QStringLiteral("source/db"))));
        writeTemplate(QStringLiteral("mail.html"), "<html><#cod></html>");
        writeTemplate(QStringLiteral("Listado/Listado.Cliente.html"), "<#cliente>");
        // Not created here; the tool writes the installation into it.
        demoDir = root.filePath(QStringLiteral("demo"));
    }

    // Writes a template beneath source/templates; subfolders must already exist, as SetUp creates
    // Listado first.
    void writeTemplate(const QString &name, const char *text)
    {
        QFile file(QDir(work.path()).filePath(QStringLiteral("source/templates/") + name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    // The child gets the environment of the ODBC test setup, so it sees the same drivers the tests
    // use.
    ToolRun runTool(const QStringList &arguments)
    {
        QProcess process;
        process.setProcessEnvironment(OdbcTestEnvironment::instance().processEnvironment());
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(QDir(fromEnvironment("QM_BINARY_DIR")).filePath(QStringLiteral("tools/qm-demo-setup")),
                      arguments);
        // Waits up to 120000 ms, that is two minutes; after that the run counts as failed with
        // exit code -1.
        if (!process.waitForFinished(120000))
            return {-1, process.errorString()};
        // The output is read after the process finishes, so it holds everything the tool printed.
        return {process.exitCode(), QString::fromUtf8(process.readAll())};
    }

    // The normal invocation: the demo directory as target and the temporary source tree.
    ToolRun runDemoSetup()
    {
        return runTool({QStringLiteral("--dir"), demoDir, QStringLiteral("--source"),
                        QDir(work.path()).filePath(QStringLiteral("source"))});
    }

    QString demoFile(const QString &name) const { return QDir(demoDir).filePath(name); }

    // The rows of the table (a table name and, optionally, a condition).
    int countRows(const QString &databaseFile, const QString &table)
    {
        // Stays -1 if the connection assertion in onDatabase stops it before the query runs.
        int rows = -1;
        onDatabase(databaseFile, [&](TImpQuery &query) {
            // The table text may carry a where clause, as in SEG_TAREAS where sistema=5.
            query.SQL << QStringLiteral("select count(*) from ") + table;
            query.setActive(true);
            rows = query.Fields(0).AsInteger();
        });
        return rows;
    }

    // Lets a test change a written database, for example to make the demo look older before the
    // tool runs again.
    void execute(const QString &databaseFile, const QString &statement)
    {
        onDatabase(databaseFile, [&](TImpQuery &query) {
            query.SQL << statement;
            query.ExecSQL();
        });
    }

    // Each call registers a new alias qm_demo_check_N for the file. The connection and query end
    // when the call returns, before the tool runs again. If connecting fails, the assertion
    // returns from here and work is never called.
    void onDatabase(const QString &databaseFile, const std::function<void(TImpQuery &)> &work)
    {
        static int serial = 0;
        const QString alias = QStringLiteral("qm_demo_check_%1").arg(++serial);
        OdbcTestEnvironment::instance().addSqliteDataSource(alias, databaseFile);
        TDBParameters parameters;
        parameters.Alias = alias;
        DBConn db;
        ASSERT_TRUE(db.Connect(parameters, alias)) << databaseFile.toStdString();
        TImpQuery query(&db);
        work(query);
    }

    // Removed together with its contents when the fixture is destroyed.
    QTemporaryDir work;
    QString demoDir;
};

// A first run must exit with 0 and write every file with exactly the expected contents, plus the
// demo rows in each database.
TEST_F(DemoSetupTest, WritesASelfContainedInstallation)
{
    const ToolRun run = runDemoSetup();
    ASSERT_EQ(run.exitCode, 0) << run.output.toStdString();

    const QString data = demoFile(QStringLiteral("data"));
    // Three sections, one per database file, each pointing into the data folder.
    EXPECT_EQ(readFile(demoFile(QStringLiteral("odbc.ini"))),
              QStringLiteral("[COTI]\nDriver=SQLite3\nDatabase=%1/coti.db\nTimeout=5000\n\n"
                             "[DUA]\nDriver=SQLite3\nDatabase=%1/dua.db\nTimeout=5000\n\n"
                             "[ADUANA]\nDriver=SQLite3\nDatabase=%1/aduana.db\nTimeout=5000\n\n")
                  .arg(data));
    // The demo mails through its own catcher and links its requests to its own answer service.
    EXPECT_EQ(readFile(demoFile(QStringLiteral("settings/system/DUA.ini"))),
              QStringLiteral("[COTIZACION]\nHOST=127.0.0.1\nPort=8025\nLogin=0\n"
                             "Remitente=cotizaciones@despachosdelplata.example\nhtml=%1\n")
                  .arg(demoFile(QStringLiteral("templates"))));
    // Checked with a pattern rather than compared as text, because the secret is only required to
    // be 64 lowercase hex digits; every other line is fixed and in order.
    const QString installation = readFile(demoFile(QStringLiteral("settings/system/cotizaciones.ini")));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\[Instalacion\\]\nRespuestasSecreto=[0-9a-f]{64}\n"
                                                  "RespuestasDireccion=127.0.0.1\nRespuestasPuerto=8089\n"
                                                  "ApprovalAnswerUrl=http://127.0.0.1:8089/respuesta\n"
                                                  "OficinaNombre=Despachos del Plata\n"
                                                  "OficinaDireccion=Rincón 487, oficina 301, Montevideo\n"
                                                  "OficinaCuit=21 456789 0012\nOficinaTelefono=\\+598 2915 0000\n"
                                                  "OficinaCorreo=cotizaciones@despachosdelplata.example\n$"))
                    .match(installation)
                    .hasMatch())
        << installation.toStdString();
    // The paths are single-quoted so that the file can be sourced by a shell even if a path
    // contains spaces.
    EXPECT_EQ(readFile(demoFile(QStringLiteral("demo.env"))),
              QStringLiteral("export ODBCINI='%1'\nexport QUORVANTA_ROOT='%2'\n"
                             "QM_DEMO_MAIL_PORT=8025\nQM_DEMO_MAIL_DIR='%3'\n")
                  .arg(demoFile(QStringLiteral("odbc.ini")), demoFile(QStringLiteral("settings")),
                       demoFile(QStringLiteral("correo"))));
    // Templates are copied byte for byte from the source tree.
    EXPECT_EQ(readFile(demoFile(QStringLiteral("templates/mail.html"))),
              QStringLiteral("<html><#cod></html>"));
    EXPECT_EQ(readFile(demoFile(QStringLiteral("templates/Listado/Listado.Cliente.html"))),
              QStringLiteral("<#cliente>"));

    // CONTAB shares the DUA data source, so the accounting tables are in dua.db.
    const struct
    {
        const char *file;
        const char *table;
        int rows;
    } contents[] = {
        {"coti.db", "COTI0001", 14},  {"coti.db", "COTI0006", 5},
        {"dua.db", "D0000012", 14},   {"dua.db", "C0000018a", 5},
        {"aduana.db", "DUA00002", 10}, {"aduana.db", "DUA00027", 12},
    };
    // Each database file is opened through its own alias and its table counted.
    for (const auto &c : contents)
        EXPECT_EQ(countRows(QDir(data).filePath(QString::fromUtf8(c.file)), QString::fromUtf8(c.table)),
                  c.rows)
            << c.file << " " << c.table;
}

// After a first run, a second run must report that nothing changed and must neither rewrite nor
// touch any file: contents and modification times stay equal.
TEST_F(DemoSetupTest, SecondRunReusesTheInstallationUnchanged)
{
    ASSERT_EQ(runDemoSetup().exitCode, 0);
    const QStringList files{QStringLiteral("odbc.ini"), QStringLiteral("demo.env"),
                            QStringLiteral("settings/system/DUA.ini"), QStringLiteral("data/coti.db"),
                            QStringLiteral("data/dua.db"), QStringLiteral("data/aduana.db")};
    QMap<QString, QPair<QByteArray, QDateTime>> before;
    for (const QString &name : files)
        before.insert(name, {readFile(demoFile(name)).toUtf8(), QFileInfo(demoFile(name)).lastModified()});

    const ToolRun again = runDemoSetup();
    ASSERT_EQ(again.exitCode, 0) << again.output.toStdString();
    EXPECT_TRUE(again.output.contains(QStringLiteral("nothing changed"))) << again.output.toStdString();
    for (const QString &name : files) {
        EXPECT_EQ(readFile(demoFile(name)).toUtf8(), before.value(name).first) << name.toStdString();
        EXPECT_EQ(QFileInfo(demoFile(name)).lastModified(), before.value(name).second)
            << name.toStdString();
    }
}

// Replaces the settings with a partial older version. The next run must add only the missing keys
// and keep the existing values. In DUA.ini the added HOST, Login and Remitente come before the
// kept html and Port.
TEST_F(DemoSetupTest, AnOlderDemoGainsOnlyTheSettingsItLacks)
{
    ASSERT_EQ(runDemoSetup().exitCode, 0);
    writeFile(demoFile(QStringLiteral("settings/system/DUA.ini")),
              "[COTIZACION]\nhtml=/plantillas\nPort=2525\n");
    writeFile(demoFile(QStringLiteral("settings/system/cotizaciones.ini")),
              "[Instalacion]\nRespuestasSecreto=secreto-de-enlaces-ya-enviados\n");
    // Keeps only an ODBCINI line; the rerun must bring back the mail port setting.
    writeFile(demoFile(QStringLiteral("demo.env")), "export ODBCINI=x\n");

    const ToolRun again = runDemoSetup();
    ASSERT_EQ(again.exitCode, 0) << again.output.toStdString();
    EXPECT_TRUE(again.output.contains(
        QStringLiteral("settings added: HOST, Login, Remitente, RespuestasDireccion, "
                       "RespuestasPuerto, ApprovalAnswerUrl")))
        << again.output.toStdString();
    EXPECT_EQ(readFile(demoFile(QStringLiteral("settings/system/DUA.ini"))),
              QStringLiteral("[COTIZACION]\nHOST=127.0.0.1\nLogin=0\n"
                             "Remitente=cotizaciones@despachosdelplata.example\nhtml=/plantillas\n"
                             "Port=2525\n"));
    EXPECT_TRUE(readFile(demoFile(QStringLiteral("settings/system/cotizaciones.ini")))
                    .startsWith(QStringLiteral("[Instalacion]\nRespuestasDireccion=127.0.0.1\n")));
    EXPECT_TRUE(readFile(demoFile(QStringLiteral("settings/system/cotizaciones.ini")))
                    .endsWith(QStringLiteral("RespuestasSecreto=secreto-de-enlaces-ya-enviados\n")));
    EXPECT_TRUE(readFile(demoFile(QStringLiteral("demo.env"))).contains(QStringLiteral("QM_DEMO_MAIL_PORT=8025")));
}

// The groups' roles come from the program's security definition; an older demo without them
// gains them, and a grant an administrator changed is kept.
TEST_F(DemoSetupTest, TheGroupsHaveTheirRolesAndAnOlderDemoGainsThem)
{
    // The first run loads the security definition of program 5 and grants group 1 and group 2
    // their tasks.
    const ToolRun first = runDemoSetup();
    ASSERT_EQ(first.exitCode, 0) << first.output.toStdString();
    EXPECT_TRUE(first.output.contains(QStringLiteral("security definition of program 5 loaded")))
        << first.output.toStdString();
    // The security tables live in the coti database.
    const QString coti = demoFile(QStringLiteral("data/coti.db"));
    const struct
    {
        const char *rows;
        int count;
    } roles[] = {
        {"SEG_TAREAS where sistema=5", 28},
        {"SEG_TAREA_COMP where sistema=5", 57},
        {"SEG_GRUPO_TAREA where id_grupo=1 and activa=1", 19},  // Cotizadores
        {"SEG_GRUPO_TAREA where id_grupo=2 and activa=1", 25},  // Gerencia
        {"SEG_GRUPO_TAREA where id_grupo=1 and id_tarea in (105, 109, 205, 209, 402, 501)", 0},
        {"SEG_GRUPO_TAREA where id_grupo=3", 0},                // Operaciones
    };
    // The where text goes into the count query unchanged; group 1 must lack the six listed tasks
    // and group 3 must have no grants at all.
    for (const auto &role : roles)
        EXPECT_EQ(countRows(coti, QString::fromLatin1(role.rows)), role.count) << role.rows;

    // Simulates an older demo: deletes the whole task definition and every grant of group 2, and
    // marks one grant of group 1 inactive as an administrator would.
    for (const char *table : {"SEG_TAREAS", "SEG_COMPONENTES", "SEG_TAREA_COMP"})
        execute(coti, QStringLiteral("delete from %1").arg(QLatin1String(table)));
    execute(coti, QStringLiteral("delete from SEG_GRUPO_TAREA where id_grupo=2"));
    execute(coti, QStringLiteral("update SEG_GRUPO_TAREA set activa=0 where id_grupo=1 and id_tarea=103"));

    // The rerun restores the definition and the 25 grants of group 2, but leaves the inactive
    // grant of task 103 as it is.
    const ToolRun again = runDemoSetup();
    ASSERT_EQ(again.exitCode, 0) << again.output.toStdString();
    EXPECT_TRUE(again.output.contains(QStringLiteral("25 grants added"))) << again.output.toStdString();
    EXPECT_EQ(countRows(coti, QStringLiteral("SEG_TAREAS where sistema=5")), 28);
    EXPECT_EQ(countRows(coti, QStringLiteral("SEG_GRUPO_TAREA where id_grupo=2 and activa=1")), 25);
    EXPECT_EQ(countRows(coti, QStringLiteral("SEG_GRUPO_TAREA where id_grupo=1 and id_tarea=103 "
                                             "and activa=0")),
              1);
}

// A source tree without a db folder must make the tool exit with 1 and report that it cannot read.
// It must leave no demo.env, the file that marks a usable installation.
TEST_F(DemoSetupTest, FailureExitsNonZeroAndLeavesNoEnvironmentFile)
{
    const ToolRun noDb = runTool({QStringLiteral("--dir"), demoDir, QStringLiteral("--source"),
                                  QDir(work.path()).filePath(QStringLiteral("nowhere"))});
    EXPECT_EQ(noDb.exitCode, 1);
    EXPECT_TRUE(noDb.output.contains(QStringLiteral("cannot read"))) << noDb.output.toStdString();
    EXPECT_FALSE(QFileInfo::exists(demoFile(QStringLiteral("demo.env"))));

    // Without arguments the tool must fail and mention the required --dir option.
    const ToolRun noDir = runTool({});
    EXPECT_NE(noDir.exitCode, 0);
    EXPECT_TRUE(noDir.output.contains(QStringLiteral("--dir"))) << noDir.output.toStdString();

    // The failed attempt does not stand in the way of a complete one.
    EXPECT_EQ(runDemoSetup().exitCode, 0);
    // The complete run after the failures writes the environment file.
    EXPECT_TRUE(QFileInfo::exists(demoFile(QStringLiteral("demo.env"))));
}

}  // namespace
