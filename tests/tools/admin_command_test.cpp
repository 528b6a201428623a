// cotizaciones-admin run as the administrator runs it, against a PostgreSQL server of its own
// with password authentication, through the real ODBC driver; the installation is then opened
// with the program's own classes.

#include "scratch_postgres.h"

#include "dbconn.h"
#include "objetos_globales.h"
#include "odbc_test_environment.h"
#include "tcotizacion.h"
#include "tdbparameters.h"
#include "timpquery.h"
#include "tsecure_imp.h"
#include "tsecurity_database.h"
#include "user_credentials.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <grp.h>
#include <memory>
#include <unistd.h>

namespace {

// The password holds spaces and a non-ASCII letter, so its UTF-8 travel through a secret file and
// into the login check is exercised.
const QString administratorPassword = QStringLiteral("clave del admin ñ");
// databases and layouts are paired by index: database i is built from the scripts named after
// layouts[i]; for example, "cotizaciones" uses coti.sql.
const QStringList databases{QStringLiteral("cotizaciones"), QStringLiteral("dua"),
                            QStringLiteral("contab"), QStringLiteral("aduana")};
const QStringList layouts{QStringLiteral("coti"), QStringLiteral("dua"), QStringLiteral("contab"),
                          QStringLiteral("aduana")};

struct AdminRun
{
    // Stays -1 when the process did not end normally, for example on a crash or a timeout.
    int exitCode = -1;
    QString out;
    QString err;
};

QString sourceDir()
{
    // Both directories come from the environment. When they are unset, the paths built from them
    // are relative.
    return qEnvironmentVariable("QM_SOURCE_DIR");
}

QString binaryDir()
{
    return qEnvironmentVariable("QM_BINARY_DIR");
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    // An unreadable or missing file gives an empty array, so it compares equal to an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString settingsFile(const QString &name)
{
    return OdbcTestEnvironment::instance().settingsRoot() + QStringLiteral("/system/") + name;
}

QString odbcIni()
{
    return OdbcTestEnvironment::instance().directory() + QStringLiteral("/odbc.ini");
}

QString ownGroup()
{
    // The effective group of the test process, passed as --grupo so that the settings' group is
    // one the test user is in. It is empty when the group has no entry.
    const group *entry = getgrgid(getegid());
    return entry ? QString::fromLocal8Bit(entry->gr_name) : QString();
}

// Every quotation of the installation as the program loads it, one line each.
QStringList loadedQuotations()
{
    // Each connection stays alive in the vector while ObjetosGlobales and the queries use it. The
    // alias order matches the order of creo's arguments: COTI first, ADUANA last.
    std::vector<std::unique_ptr<DBConn>> connections;
    for (const char *alias : {"COTI", "DUA", "CONTAB", "ADUANA"}) {
        connections.push_back(std::make_unique<DBConn>());
        TDBParameters parameters;
        parameters.Alias = QLatin1String(alias);
        // A failed connection is reported but the loop goes on, so every alias that fails shows up
        // in one run.
        EXPECT_TRUE(connections.back()->Connect(parameters, QString()))
            << alias << ": " << connections.back()->lastError().toStdString();
    }
    ObjetosGlobales objetos;
    objetos.creo(connections[0].get(), connections[1].get(), connections[2].get(),
                 connections[3].get());
    // All codes are collected and the query is closed before any quotation is loaded through the
    // same connection.
    QList<int> codes;
    TImpQuery query(connections[0].get());
    query.setSQL({QStringLiteral("select codigo from COTI0001 order by codigo")});
    for (query.setActive(true); !query.Eof(); query.Next())
        codes << query.Fields(0).AsInteger();
    query.Close();
    QStringList lines;
    for (int code : codes) {
        Tcotizacion quotation(connections[0].get());
        EXPECT_TRUE(quotation.cargo(code)) << code;
        // One line per quotation with its fields joined by "|" and its number of rubros last, so
        // comparing two lists checks headers and item counts in codigo order.
        lines << QStringLiteral("%1|%2|%3|%4|%5|%6|%7")
                     .arg(quotation.codigo)
                     .arg(quotation.nombre)
                     .arg(quotation.estado)
                     .arg(quotation.observacion)
                     .arg(quotation.padre)
                     .arg(quotation.funcionario)
                     .arg(quotation.rubros.count());
    }
    return lines;
}

class AdminCommandTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Every test gets a new scratch server and is skipped, not failed, when the server cannot
        // start.
        server_ = std::make_unique<ScratchPostgres>();
        if (!server_->running())
            GTEST_SKIP() << server_->failure().toStdString();
        // The data sources and settings belong to the whole test process, so they are emptied
        // here; otherwise a later test would see what an earlier one wrote.
        QFile::resize(odbcIni(), 0);
        QDir(OdbcTestEnvironment::instance().settingsRoot()).removeRecursively();
        // The passwords reach the tool only as file paths. Each file sits in secrets_, which lasts
        // as long as the fixture.
        serverPasswordFile_ = writeSecret(QStringLiteral("servidor"),
                                          QString::fromUtf8(ScratchPostgres::kSuperuserPassword));
        administratorPasswordFile_ = writeSecret(QStringLiteral("admin"), administratorPassword);
    }

    QString writeSecret(const QString &name, const QString &text)
    {
        const QString path = secrets_.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        // A trailing newline is written, as a password file edited by hand would have.
        file.write(text.toUtf8() + '\n');
        return path;
    }

    // The server is a parameter so the same arguments can aim at a second server, as the backup
    // test does.
    QStringList installationArguments(const ScratchPostgres &server) const
    {
        return {QStringLiteral("--servidor"), QStringLiteral("127.0.0.1"),
                QStringLiteral("--puerto"), QString::number(server.port()),
                QStringLiteral("--clave-archivo"), serverPasswordFile_,
                QStringLiteral("--clave-admin-archivo"), administratorPasswordFile_,
                QStringLiteral("--grupo"), ownGroup(),
                QStringLiteral("--programa"), binaryDir() + QStringLiteral("/src/app/cotizaciones")};
    }

    static AdminRun runCommand(const QStringList &arguments)
    {
        QProcess process;
        // The child sees the test's own odbc.ini and settings root, not the user's.
        process.setProcessEnvironment(OdbcTestEnvironment::instance().processEnvironment());
        // With stdin on the null device the tool has no terminal to ask for a password on.
        process.setStandardInputFile(QProcess::nullDevice());
        process.start(binaryDir() + QStringLiteral("/tools/cotizaciones-admin"), arguments);
        // The wait is bounded at 180 s, so a stuck tool fails the test instead of hanging it.
        EXPECT_TRUE(process.waitForFinished(180000)) << process.errorString().toStdString();
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                QString::fromUtf8(process.readAllStandardOutput()),
                QString::fromUtf8(process.readAllStandardError())};
    }

    AdminRun run(const QStringList &extra = {}) const
    {
        // Extra arguments come after the full installation arguments, so a repeated option in
        // extra is the later one.
        return runCommand(installationArguments(*server_) + extra);
    }

    // The data of the four databases as pg_dump writes it.
    QByteArray dataDump() const
    {
        QByteArray dump;
        // The dumps of all four databases are joined in the order of databases.
        for (const QString &database : databases)
            dump += server_->client(QStringLiteral("pg_dump"),
                                    {QStringLiteral("--data-only"), QStringLiteral("-d"), database});
        // pg_dump fences its output with a new random key each time.
        static const QRegularExpression fence(QStringLiteral(R"(^\\(un)?restrict .*$)"),
                                              QRegularExpression::MultilineOption);
        // Removing the fence lines lets two dumps of the same data compare equal.
        return QString::fromUtf8(dump).remove(fence).toUtf8();
    }

    // The databases with the office's tables in the older layout the program upgrades, holding
    // the demo rows, owned by the office's existing login.
    void makeOlderInstallation()
    {
        // The login gets the password "clave-vieja", which the upgrade test later hands over as
        // the program's password.
        server_->query(QStringLiteral("postgres"),
                       QStringLiteral("create role sysdba login password 'clave-vieja'"));
        for (qsizetype i = 0; i < databases.size(); ++i) {
            server_->query(QStringLiteral("postgres"),
                           QStringLiteral("create database %1 owner sysdba").arg(databases.at(i)));
            // The three folders run in order: schema, then postgresql, then demo. A layout with no
            // script in a folder skips it.
            for (const QString &folder : {QStringLiteral("schema"), QStringLiteral("postgresql"),
                                          QStringLiteral("demo")}) {
                const QString script = QStringLiteral("%1/db/%2/%3.sql")
                                           .arg(sourceDir(), folder, layouts.at(i));
                // -X skips the user's psql startup file, ON_ERROR_STOP makes the first failing
                // statement fail the script, and "set role sysdba" makes sysdba own everything
                // created.
                if (QFile::exists(script))
                    server_->client(QStringLiteral("psql"),
                                    {QStringLiteral("-X"), QStringLiteral("-q"),
                                     QStringLiteral("-v"), QStringLiteral("ON_ERROR_STOP=1"),
                                     QStringLiteral("-d"), databases.at(i),
                                     QStringLiteral("-c"), QStringLiteral("set role sysdba"),
                                     QStringLiteral("-f"), script});
            }
        }
    }

    std::unique_ptr<ScratchPostgres> server_;
    QTemporaryDir secrets_;
    QString serverPasswordFile_;
    QString administratorPasswordFile_;
};

TEST_F(AdminCommandTest, FreshServerIsSetUpOnceAndTheSecondRunChangesNothing)
{
    const AdminRun before = run({QStringLiteral("--check")});
    // --check exits 1 when something is missing. Error cases in the other tests exit 2.
    EXPECT_EQ(before.exitCode, 1) << before.err.toStdString();
    EXPECT_TRUE(before.out.contains(QStringLiteral("Base de datos cotizaciones (COTI): falta")))
        << before.out.toStdString();

    const QStringList office{QStringLiteral("--oficina-nombre"), QStringLiteral("Despachos del Plata"),
                             QStringLiteral("--oficina-correo"), QStringLiteral("info@despachos.example")};
    const AdminRun first = run(office);
    ASSERT_EQ(first.exitCode, 0) << first.out.toStdString() << first.err.toStdString();
    // The first run has to create every part; these lines sample the login, one structure and the
    // administrator account.
    EXPECT_TRUE(first.out.contains(QStringLiteral("Cuenta sysdba del servidor: creada")));
    EXPECT_TRUE(first.out.contains(QStringLiteral("Estructura de DUA (base dua): creada")));
    EXPECT_TRUE(first.out.contains(QStringLiteral("Cuenta del administrador (admin): creada")));
    EXPECT_TRUE(first.out.contains(QStringLiteral("Instalación completa.")));

    const AdminRun after = run({QStringLiteral("--check")});
    EXPECT_EQ(after.exitCode, 0) << after.out.toStdString() << after.err.toStdString();

    // The settings: the program's password and the answer links' secret, for root and the
    // program's group only.
    const QString installation = settingsFile(QStringLiteral("cotizaciones.ini"));
    const QByteArray settings = fileBytes(installation);
    // The program's password is 48 hex digits and the secret 64. The newlines on both sides make
    // each match a whole line.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("\nDatabaseAdminPassword=[0-9a-f]{48}\n"))
                    .match(QString::fromUtf8(settings))
                    .hasMatch())
        << settings.toStdString();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("\nRespuestasSecreto=[0-9a-f]{64}\n"))
                    .match(QString::fromUtf8(settings))
                    .hasMatch());
    // The office name and address are written as given, one after the other.
    EXPECT_TRUE(settings.contains("\nOficinaNombre=Despachos del Plata\nOficinaCorreo=info@despachos.example\n"))
        << settings.toStdString();
    // Both files must be readable by the group and neither writable by it nor open to others in
    // any way.
    for (const QString &name : {QStringLiteral("cotizaciones.ini"), QStringLiteral("DUA.ini")}) {
        const QFileDevice::Permissions permissions = QFile::permissions(settingsFile(name));
        EXPECT_TRUE(permissions.testFlag(QFileDevice::ReadGroup)) << name.toStdString();
        EXPECT_FALSE(permissions & (QFileDevice::WriteGroup | QFileDevice::ReadOther |
                                    QFileDevice::WriteOther | QFileDevice::ExeOther))
            << name.toStdString();
    }
    EXPECT_TRUE(fileBytes(settingsFile(QStringLiteral("DUA.ini")))
                    .contains("html=/usr/share/cotizaciones/templates"));

    // The program's data sources connect with the installation's settings, and the
    // administrator logs in with the password given.
    DBConn coti;
    TDBParameters parameters;
    parameters.Alias = QStringLiteral("COTI");
    ASSERT_TRUE(coti.Connect(parameters, QString())) << coti.lastError().toStdString();
    TImpQuery cons(&coti);
    TSecureImp interruptor(&coti);
    // Security has to be switched on for COTI, or the password checks below would prove nothing.
    EXPECT_TRUE(interruptor.seguridad_esta_activada(QStringLiteral("COTI")));
    TSecurityDatabase base(&coti, interruptor);
    UserCredentials credentials(cons, base);
    // 0 for the right password and -1 for a wrong one.
    EXPECT_EQ(credentials.valido_usuario(QStringLiteral("admin"), administratorPassword), 0);
    EXPECT_EQ(credentials.valido_usuario(QStringLiteral("admin"), QStringLiteral("vobrintal")), -1);
    // A new installation holds no quotations.
    EXPECT_TRUE(loadedQuotations().isEmpty());

    // A snapshot of data, data sources and settings before the second run, which must leave all of
    // them byte for byte the same.
    const QByteArray dump = dataDump();
    const QByteArray dataSources = fileBytes(odbcIni());
    const QByteArray mailSettings = fileBytes(settingsFile(QStringLiteral("DUA.ini")));
    // Run again, with another office name: the one there is kept.
    const AdminRun second = run({QStringLiteral("--oficina-nombre"), QStringLiteral("Otra")});
    ASSERT_EQ(second.exitCode, 0) << second.err.toStdString();
    EXPECT_TRUE(second.out.contains(QStringLiteral("Nada cambió"))) << second.out.toStdString();
    // A second run that created anything would print "creada".
    EXPECT_FALSE(second.out.contains(QStringLiteral("creada")));
    EXPECT_EQ(dataDump(), dump);
    EXPECT_EQ(fileBytes(installation), settings);
    EXPECT_EQ(fileBytes(settingsFile(QStringLiteral("DUA.ini"))), mailSettings);
    EXPECT_EQ(fileBytes(odbcIni()), dataSources);

    // Settings others could read are found and closed again, their contents untouched.
    QFile::setPermissions(installation, QFile::permissions(installation) | QFileDevice::ReadOther);
    const AdminRun opened = run({QStringLiteral("--check")});
    EXPECT_EQ(opened.exitCode, 1);
    EXPECT_TRUE(opened.out.contains(QStringLiteral("cotizaciones.ini: desactualizada"))) << opened.out.toStdString();
    const AdminRun closed = run();
    ASSERT_EQ(closed.exitCode, 0) << closed.err.toStdString();
    EXPECT_TRUE(closed.out.contains(QStringLiteral("cotizaciones.ini: actualizada")));
    EXPECT_FALSE(QFile::permissions(installation).testFlag(QFileDevice::ReadOther));
    EXPECT_EQ(fileBytes(installation), settings);
}

TEST_F(AdminCommandTest, OlderLayoutWithDataIsUpgradedWithNothingLost)
{
    // Demo rows in the older layout, owned by a sysdba login with a known password.
    makeOlderInstallation();
    const QString clients = server_->query(QStringLiteral("dua"),
                                           QStringLiteral("select string_agg(nombre, ',' order by nombre) from DUA00004"));
    const QString concepts = server_->query(QStringLiteral("dua"),
                                            QStringLiteral("select string_agg(codigo || ':' || nombre, ',' order by codigo) from D0000012"));
    const QString quotationRows = server_->query(QStringLiteral("cotizaciones"),
                                                 QStringLiteral("select count(*) from COTI0001"));
    // Without demo rows the comparisons below would pass on empty tables.
    ASSERT_FALSE(clients.isEmpty());

    const AdminRun before = run({QStringLiteral("--check")});
    EXPECT_EQ(before.exitCode, 1);
    EXPECT_TRUE(before.out.contains(QStringLiteral("Estructura de DUA (base dua): desactualizada")))
        << before.out.toStdString();
    EXPECT_TRUE(before.out.contains(QStringLiteral("Base de datos dua (DUA): completa")));

    // The office's login keeps its password, which the administrator gives.
    const AdminRun withoutLoginPassword = run();
    // Because the sysdba login already exists, the tool stops with exit 2 until it is given that
    // login's password, and writes no settings.
    EXPECT_EQ(withoutLoginPassword.exitCode, 2);
    EXPECT_TRUE(withoutLoginPassword.err.contains(QStringLiteral("La cuenta sysdba ya existe")))
        << withoutLoginPassword.err.toStdString();
    EXPECT_FALSE(QFile::exists(settingsFile(QStringLiteral("cotizaciones.ini"))));

    // The program's password is handed over in a file, like the other secrets.
    const AdminRun upgrade = run({QStringLiteral("--clave-programa-archivo"),
                                  writeSecret(QStringLiteral("programa"), QStringLiteral("clave-vieja"))});
    ASSERT_EQ(upgrade.exitCode, 0) << upgrade.out.toStdString() << upgrade.err.toStdString();
    EXPECT_TRUE(upgrade.out.contains(QStringLiteral("Base de datos dua (DUA): ya existía")));
    EXPECT_TRUE(upgrade.out.contains(QStringLiteral("Estructura de DUA (base dua): actualizada")));
    EXPECT_TRUE(upgrade.out.contains(QStringLiteral("Estructura de COTI (base cotizaciones): ya existía")));

    EXPECT_EQ(server_->query(QStringLiteral("dua"),
                             QStringLiteral("select string_agg(nombre, ',' order by nombre) from DUA00004")),
              clients);
    EXPECT_EQ(server_->query(QStringLiteral("dua"),
                             QStringLiteral("select string_agg(codigo || ':' || nombre, ',' order by codigo) from D0000012")),
              concepts);
    // After the upgrade, the iclientes table holds as many rows as DUA00004.
    EXPECT_EQ(server_->query(QStringLiteral("dua"), QStringLiteral("select count(*) from iclientes")),
              server_->query(QStringLiteral("dua"), QStringLiteral("select count(*) from DUA00004")));
    EXPECT_EQ(server_->query(QStringLiteral("cotizaciones"), QStringLiteral("select count(*) from COTI0001")),
              quotationRows);
    // Every counted row loads through the program's own classes.
    EXPECT_EQ(loadedQuotations().size(), quotationRows.toInt());

    const AdminRun after = run({QStringLiteral("--check")});
    EXPECT_EQ(after.exitCode, 0) << after.out.toStdString();
}

// A wrong password or a server that does not answer: a clear message, and no database, data
// source or settings file.
TEST_F(AdminCommandTest, UnreachableServerOrWrongPasswordChangesNothing)
{
    // A port that nobody listens on, for the unreachable-server case.
    const int closedPort = ScratchPostgres::unusedPort();
    struct Case
    {
        const char *name;
        QStringList arguments;
        const char *message;
    };
    // Each case appends one option pair to the full installation arguments, so the test relies on
    // the later value of a repeated option taking effect.
    const Case cases[] = {
        {"wrong password",
         {QStringLiteral("--clave-archivo"), writeSecret(QStringLiteral("mala"), QStringLiteral("otra"))},
         "No se pudo conectar al servidor PostgreSQL"},
        {"nobody listening", {QStringLiteral("--puerto"), QString::number(closedPort)},
         "No se pudo conectar al servidor PostgreSQL"},
        {"no such group", {QStringLiteral("--grupo"), QStringLiteral("grupo_que_no_existe")},
         "El grupo \"grupo_que_no_existe\" no existe"},
        {"empty password file",
         {QStringLiteral("--clave-archivo"), writeSecret(QStringLiteral("vacia"), QString())},
         "la contraseña está vacía"},
        {"missing password file",
         {QStringLiteral("--clave-archivo"), secrets_.filePath(QStringLiteral("no-existe"))},
         "No se pudo leer el archivo de contraseña"},
    };
    for (const Case &c : cases) {
        const AdminRun result = run(c.arguments);
        EXPECT_EQ(result.exitCode, 2) << c.name;
        EXPECT_TRUE(result.err.contains(QString::fromUtf8(c.message))) << c.name << ": " << result.err.toStdString();
        // Whatever the failure, no settings folder is created and odbc.ini stays empty.
        EXPECT_FALSE(QDir(OdbcTestEnvironment::instance().settingsRoot() + QStringLiteral("/system")).exists()) << c.name;
        EXPECT_TRUE(fileBytes(odbcIni()).isEmpty()) << c.name;
    }
    // No password file, no variable and no terminal to ask on.
    QStringList withoutPassword = installationArguments(*server_);
    // Removes the option together with its value, two entries in all.
    withoutPassword.remove(withoutPassword.indexOf(QStringLiteral("--clave-archivo")), 2);
    const AdminRun unasked = runCommand(withoutPassword);
    EXPECT_EQ(unasked.exitCode, 2);
    EXPECT_TRUE(unasked.err.contains(QStringLiteral("falta la contraseña"))) << unasked.err.toStdString();

    // None of the failed runs created any of the four databases.
    EXPECT_EQ(server_->query(QStringLiteral("postgres"),
                             QStringLiteral("select count(*) from pg_database where datname in "
                                            "('cotizaciones', 'dua', 'contab', 'aduana')")),
              QStringLiteral("0"));
}

// A plain test without the fixture: no server is started, because the names and values are
// expected to be refused before any connection.
TEST(AdminCommandLine, HostileNamesAndSettingValuesAreRefused)
{
    // A statement after a semicolon, quotes of both kinds, a 200-character name, capital letters,
    // a newline and an empty name.
    const QString hostile[] = {
        QStringLiteral("x; drop database postgres"), QStringLiteral("co'ti"),
        QStringLiteral("\"coti\""), QString(200, u'a'), QStringLiteral("Cotizaciones"),
        QStringLiteral("coti\ndrop"), QString(),
    };
    for (const char *option : {"--base-coti", "--base-dua", "--base-contab", "--base-aduana"}) {
        for (const QString &name : hostile) {
            QProcess process;
            process.setProcessEnvironment(OdbcTestEnvironment::instance().processEnvironment());
            process.start(binaryDir() + QStringLiteral("/tools/cotizaciones-admin"),
                          {QLatin1String(option), name, QStringLiteral("--check")});
            // Each run is bounded at 30 s.
            ASSERT_TRUE(process.waitForFinished(30000));
            EXPECT_EQ(process.exitCode(), 2) << option << " " << name.toStdString();
            EXPECT_TRUE(QString::fromUtf8(process.readAllStandardError())
                            .contains(QStringLiteral("no es válido")))
                << option << " " << name.toStdString();
        }
    }
    // A value that would add a line of its own to the settings.
    for (const char *option : {"--oficina-nombre", "--plantillas"}) {
        QProcess process;
        process.setProcessEnvironment(OdbcTestEnvironment::instance().processEnvironment());
        process.start(binaryDir() + QStringLiteral("/tools/cotizaciones-admin"),
                      {QLatin1String(option), QStringLiteral("Oficina\nDatabaseAdminPassword=otra")});
        ASSERT_TRUE(process.waitForFinished(30000));
        EXPECT_EQ(process.exitCode(), 2) << option;
        EXPECT_TRUE(QString::fromUtf8(process.readAllStandardError())
                        .contains(QStringLiteral("no puede contener saltos de línea")))
            << option;
    }
    EXPECT_FALSE(QFile::exists(settingsFile(QStringLiteral("cotizaciones.ini"))));
}

TEST_F(AdminCommandTest, WorkstationWritesItsDataSourcesAndTheProgramStarts)
{
    const AdminRun setUp = run();
    ASSERT_EQ(setUp.exitCode, 0) << setUp.err.toStdString();
    // The installation is done; emptying odbc.ini leaves the machine like a workstation with no
    // data sources.
    QFile::resize(odbcIni(), 0);  // a workstation without data sources

    // The "puesto" run has no password options, so it has to connect with what the installation
    // wrote into the settings.
    const QStringList workstation{QStringLiteral("puesto"), QStringLiteral("--servidor"),
                                  QStringLiteral("127.0.0.1"), QStringLiteral("--puerto"),
                                  QString::number(server_->port()), QStringLiteral("--programa"),
                                  binaryDir() + QStringLiteral("/src/app/cotizaciones")};
    const AdminRun first = runCommand(workstation);
    ASSERT_EQ(first.exitCode, 0) << first.out.toStdString() << first.err.toStdString();
    EXPECT_TRUE(first.out.contains(QStringLiteral("Fuente de datos ODBC CONTAB: creada")));
    EXPECT_TRUE(first.out.contains(QStringLiteral("Fuente de datos ODBC ADUANA: conecta")));
    EXPECT_TRUE(first.out.contains(QStringLiteral("El programa arranca")));

    // A data source that does not connect, a program that does not start, and one that ends
    // with an error (as the program does, with status 0, when a database cannot be opened).
    QTemporaryDir programs;
    const QString failingProgram = programs.filePath(QStringLiteral("cotizaciones"));
    QFile script(failingProgram);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    // The script prints the program's error text and exits with status 0, so the tool must judge
    // the start by more than the exit status.
    script.write("#!/bin/sh\necho '[error] No se pudo conectar a Base de Datos COTI' >&2\nexit 0\n");
    script.close();
    // Only the owner may read and run the script.
    script.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    struct Case
    {
        QStringList arguments;
        const char *message;
    };
    const Case cases[] = {
        {{QStringLiteral("--base-aduana"), QStringLiteral("no_existe")},
         "La fuente de datos ADUANA no conecta"},
        {{QStringLiteral("--programa"), QStringLiteral("/bin/false")}, "El programa no arrancó"},
        {{QStringLiteral("--programa"), failingProgram},
         "El programa no arrancó (estado 0):\n[error] No se pudo conectar a Base de Datos COTI"},
    };
    for (const Case &c : cases) {
        const AdminRun broken = runCommand(workstation + c.arguments);
        EXPECT_EQ(broken.exitCode, 2) << c.message;
        EXPECT_TRUE(broken.err.contains(QString::fromUtf8(c.message))) << broken.err.toStdString();
    }

    // Without the installation's settings there is nothing to connect with.
    QFile::remove(settingsFile(QStringLiteral("cotizaciones.ini")));
    const AdminRun withoutSettings = runCommand(workstation);
    EXPECT_EQ(withoutSettings.exitCode, 2);
    EXPECT_TRUE(withoutSettings.err.contains(QStringLiteral("cópielo del servidor")));
}

// A backup of the four databases (pg_dump) restored into a new server opens with every
// quotation as it was.
TEST_F(AdminCommandTest, BackupRestoredIntoANewServerKeepsEveryQuotation)
{
    // The installation has to succeed before the demo quotations are added.
    ASSERT_EQ(run().exitCode, 0);
    // The demo quotations are loaded as sysdba, so sysdba owns the rows the backup carries.
    server_->client(QStringLiteral("psql"),
                    {QStringLiteral("-X"), QStringLiteral("-q"), QStringLiteral("-v"),
                     QStringLiteral("ON_ERROR_STOP=1"), QStringLiteral("-d"),
                     QStringLiteral("cotizaciones"), QStringLiteral("-c"),
                     QStringLiteral("set role sysdba"), QStringLiteral("-f"),
                     sourceDir() + QStringLiteral("/db/demo/coti.sql")});
    const QStringList quotations = loadedQuotations();
    // At least 10 quotations, so the comparison after the restore means something.
    ASSERT_GE(quotations.size(), 10);

    QTemporaryDir backups;
    // -Fc writes the custom format that pg_restore reads.
    for (const QString &database : databases)
        server_->client(QStringLiteral("pg_dump"),
                        {QStringLiteral("-Fc"), QStringLiteral("-f"),
                         backups.filePath(database + QStringLiteral(".dump")), QStringLiteral("-d"), database});

    ScratchPostgres restored;
    ASSERT_TRUE(restored.running()) << restored.failure().toStdString();
    // The text after the first "DatabaseAdminPassword=" up to the newline. Giving the new sysdba
    // this password lets the existing settings connect to the restored server.
    const QString programPassword =
        QString::fromUtf8(fileBytes(settingsFile(QStringLiteral("cotizaciones.ini"))))
            .section(QStringLiteral("DatabaseAdminPassword="), 1)
            .section(u'\n', 0, 0);
    restored.query(QStringLiteral("postgres"),
                   QStringLiteral("create role sysdba login password '%1'").arg(programPassword));
    for (const QString &database : databases) {
        // Each database is created and owned by sysdba before the restore, so the restored objects
        // land in it.
        restored.query(QStringLiteral("postgres"),
                       QStringLiteral("create database %1 owner sysdba").arg(database));
        restored.client(QStringLiteral("pg_restore"),
                        {QStringLiteral("--exit-on-error"), QStringLiteral("-d"), database,
                         backups.filePath(database + QStringLiteral(".dump"))});
    }

    // Running the installation against the restored server moves the COTI data source to that
    // server's port and finds the structure already there.
    const AdminRun moved = runCommand(installationArguments(restored));
    ASSERT_EQ(moved.exitCode, 0) << moved.out.toStdString() << moved.err.toStdString();
    EXPECT_TRUE(moved.out.contains(QStringLiteral("Fuente de datos ODBC COTI: actualizada")));
    EXPECT_TRUE(moved.out.contains(QStringLiteral("Estructura de COTI (base cotizaciones): ya existía")));
    // The same lines in the same order, since both lists follow codigo order.
    EXPECT_EQ(loadedQuotations(), quotations);
}

}  // namespace
