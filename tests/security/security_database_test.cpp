/*
 * Tests, on each database engine the fixture supports, how the security layer creates its tables,
 * upgrades older table layouts one level at a time, converts passwords enciphered by older
 * programs and keeps an on/off switch table. The fixture builds a TSecureImp switch on the shared
 * connection and a TSecurityDatabase that holds a reference to it. Tests probe the switch
 * (seguridad_esta_activada, leo_config_seguridad), which reads secure_imp, then drive the database
 * through creo_tablas_seguridad, preparo_base or actualizo_version. Installation settings live in
 * an INI file that tests write and then clear again. On PostgreSQL the connection is remade so
 * that a failed statement aborts the open transaction, which lets tests show that probes inside a
 * transaction leave it usable.
 */
#include "../data/engine_fixture.h"

#include "edatabaseerror.h"
#include "legacy_password_cipher.h"
#include "odbc_test_environment.h"
#include "recording_message_sink.h"
#include "security_schema.h"
#include "settings_location.h"
#include "stored_password.h"
#include "tsecure_imp.h"
#include "tsecurity_database.h"

#include <crypto++/blowfish.h>
#include <crypto++/ripemd.h>

#include <QDir>
#include <QFile>
#include <QSettings>

#include <gtest/gtest.h>

#include <array>

namespace {

using Kind = RecordingMessageSink::Kind;

// Path the program registers under: the SEG_SISTEMAS row must carry it, and a different path is
// never registered.
const QString kExePath = QStringLiteral("/opt/quorvanta/cotizaciones");
// Information text each call to creo_tablas_seguridad reports, so tests count these messages to
// count the calls.
const QString kRestartMessage =
    QStringLiteral("Se ha inicializado la Seguridad - Reinicie el Programa");

// Enciphers as the older programs did, built from the block cipher alone: Blowfish keyed by
// RIPEMD-128 of the key, IV = E(zero block), 8-bit cipher feedback, Base64.
QString legacyEncipher(const QString &key, const QString &clear)
{
    // toLatin1 turns characters outside Latin-1 into '?', so the key bytes hashed here match what
    // the cipher under test derives only for Latin-1 keys.
    const QByteArray keyBytes = key.toLatin1();
    std::array<CryptoPP::byte, 16> digest{};
    CryptoPP::RIPEMD128().CalculateDigest(
        digest.data(), reinterpret_cast<const CryptoPP::byte *>(keyBytes.constData()),
        keyBytes.size());
    // The 16-byte RIPEMD-128 digest is the whole Blowfish key.
    CryptoPP::BlowfishEncryption blowfish(digest.data(), digest.size());
    std::array<CryptoPP::byte, 8> shiftRegister{};
    // Encrypting the zero register in place makes it E(0), the starting register described above.
    blowfish.ProcessBlock(shiftRegister.data());
    QByteArray out;
    // One cipher byte per clear byte, so twelve clear characters give twelve bytes and sixteen
    // Base64 characters.
    for (const char plain : clear.toLatin1()) {
        std::array<CryptoPP::byte, 8> keystream{};
        // Only the first byte of each 8-byte keystream block is used.
        blowfish.ProcessBlock(shiftRegister.data(), keystream.data());
        const auto cipherByte = static_cast<CryptoPP::byte>(plain ^ keystream[0]);
        // Shifting left by one byte and appending the cipher byte feeds the ciphertext back, so
        // each keystream byte depends on the previous eight cipher bytes.
        std::copy(shiftRegister.begin() + 1, shiftRegister.end(), shiftRegister.begin());
        shiftRegister.back() = cipherByte;
        out.append(static_cast<char>(cipherByte));
    }
    return QString::fromLatin1(out.toBase64());
}

// Writes one key of the Instalacion group in cotizaciones.ini; a null value removes the key so
// later reads fall back to the default.
void setInstallationValue(const QString &key, const QString &value)
{
    // The directory is created first so the settings file can be written on a clean machine.
    QDir().mkpath(SettingsLocation::systemDirectory());
    QSettings settings(SettingsLocation::systemDirectory() + QStringLiteral("/cotizaciones.ini"),
                       QSettings::IniFormat);
    settings.beginGroup(QStringLiteral("Instalacion"));
    // Only a null QString removes the key; an empty but non-null one is stored as an empty value.
    if (value.isNull())
        settings.remove(key);
    else
        settings.setValue(key, value);
}

// A round trip with the right key returns the clear text, a wrong key gives other text, and input
// that is not Base64 gives nullopt.
TEST(LegacyPasswordCipher, DeciphersWhatOlderProgramsWrote)
{
    const QString clear = QStringLiteral("contraseña 1");
    const LegacyPasswordCipher cipher(QStringLiteral("MoLiVu"));
    EXPECT_EQ(cipher.decipher(legacyEncipher(QStringLiteral("MoLiVu"), clear)), clear);
    EXPECT_NE(cipher.decipher(legacyEncipher(QStringLiteral("OtraClave"), clear)), clear);
    EXPECT_EQ(cipher.decipher(QStringLiteral("no es base64!")), std::nullopt);
}

// Relies on the key being unset at the start, so the default shows; it is removed again at the end
// for the other tests.
TEST(LegacyPasswordCipher, KeyIsAnInstallationSetting)
{
    EXPECT_EQ(LegacyPasswordCipher::installationKey(), QStringLiteral("MoLiVu"));
    setInstallationValue(QStringLiteral("LegacyPasswordKey"), QStringLiteral("OtraClave"));
    EXPECT_EQ(LegacyPasswordCipher::installationKey(), QStringLiteral("OtraClave"));
    setInstallationValue(QStringLiteral("LegacyPasswordKey"), QString());
}

// The security tables and the switch table in one database, as with the quotation database.
class SecurityDatabaseTest : public EngineTest
{
protected:
    void SetUp() override
    {
        // The engine setup comes first, since the reconnect needs its connection and parameters.
        EngineTest::SetUp();
        // Only PostgreSQL gets the strict data source.
        if (isPostgres())
            reconnectWithoutStatementRollback();
        interruptor = std::make_unique<TSecureImp>(&db);
        // The database keeps a reference to the switch; declared later, base is destroyed before
        // interruptor, so the reference never dangles.
        base = std::make_unique<TSecurityDatabase>(&db, *interruptor);
    }

    // A PostgreSQL data source whose driver does not roll back a failed statement by itself,
    // so a failure aborts the open transaction unless the caller guards it; the tests run on
    // such a data source.
    void reconnectWithoutStatementRollback()
    {
        const QString strictAlias = uniqueAlias(QStringLiteral("qm_security_strict"));
        // A fresh alias per test keeps data sources from clashing between tests.
        ASSERT_TRUE(OdbcTestEnvironment::instance().addPostgresDataSource(strictAlias));
        QFile odbcIni(OdbcTestEnvironment::instance().directory() + QStringLiteral("/odbc.ini"));
        // Appending puts the setting at the end of odbc.ini, so it lands in the section just added
        // only while that section is the last one.
        ASSERT_TRUE(odbcIni.open(QIODevice::Append));
        odbcIni.write("Protocol=7.4-0\n");
        odbcIni.close();
        // The old connection is dropped and the alias replaced, so Connect, and every later alias
        // check in the tests, uses the strict data source.
        db.DeConnect();
        alias = strictAlias;
        parameters.Alias = alias;
        ASSERT_TRUE(db.Connect(parameters, {})) << db.lastError().toStdString();
        // The setup statements run again on the new data source, so a subclass's table layout
        // exists there too.
        run(setupStatements());
    }

    // Prepares an empty database as the first start and the next one do.
    void prepareCurrentTables()
    {
        // The switch is probed first so secure_imp exists before the tables are created.
        interruptor->seguridad_esta_activada(alias);
        // On a fresh database the first call always asks for a restart; preparo_base then starts
        // from the level the switch reports and must reach kCurrentLevel.
        EXPECT_EQ(base->creo_tablas_seguridad(kExePath),
                  TSecurityDatabase::Resultado::ReiniciarPrograma);
        TSegParams params;
        int nivel = -1;
        EXPECT_EQ(base->preparo_base(kExePath, interruptor->leo_config_seguridad(params), nivel),
                  TSecurityDatabase::Resultado::Lista);
        EXPECT_EQ(nivel, SecuritySchema::kCurrentLevel);
    }

    // Probe for a table or column: true if the statement runs, false if it throws EDatabaseError.
    bool works(const QString &statement)
    {
        try {
            firstValue(statement);
            return true;
        } catch (const EDatabaseError &) {
            return false;
        }
    }

    // Indexes on the security tables, by the engine's catalogue.
    int securityIndexCount()
    {
        // PostgreSQL keeps unquoted names in lower case, hence 'seg_%' there and 'SEG_%' in
        // SQLite.
        return countRows(isPostgres()
                             ? QStringLiteral("from pg_indexes where tablename like 'seg_%'")
                             : QStringLiteral("from sqlite_master where type='index' and "
                                              "tbl_name like 'SEG_%'"));
    }

    // The act column of secure_imp holds the schema level reached so far.
    int recordedLevel() { return firstValue(QStringLiteral("select act from secure_imp")).toInt(); }

    // Tests read the recorded Information and Error texts to count what the calls under test
    // reported.
    RecordingMessageSink messages;
    std::unique_ptr<TSecureImp> interruptor;
    std::unique_ptr<TSecurityDatabase> base;
};

// A fresh switch table has one row, off, holding the installation account and level 0; turning it
// on and off keeps that single row.
TEST_P(SecurityDatabaseTest, SwitchTableIsCreatedOffWithTheInstallationAccount)
{
    EXPECT_FALSE(interruptor->seguridad_esta_activada(alias));
    EXPECT_EQ(countRows(QStringLiteral("from secure_imp")), 1);
    TSegParams params;
    EXPECT_EQ(interruptor->leo_config_seguridad(params), 0);
    EXPECT_EQ(params.AliasName, alias);
    EXPECT_EQ(params.UserName, QStringLiteral("sysdba"));
    EXPECT_EQ(params.Password, QStringLiteral("vobrintal"));
    EXPECT_EQ(recordedLevel(), 0);

    interruptor->grabo_activa(true);
    EXPECT_TRUE(interruptor->seguridad_esta_activada(alias));
    interruptor->grabo_activa(false);
    EXPECT_FALSE(interruptor->seguridad_esta_activada(alias));
    EXPECT_EQ(countRows(QStringLiteral("from secure_imp")), 1);
}

// Under the strict PostgreSQL data source a failing probe would abort the open transaction and
// lose the table created before it.
TEST_P(SecurityDatabaseTest, SwitchProbesInsideATransactionLeaveItUsable)
{
    db.BeginTransaction();
    run({QStringLiteral("create table antes (n integer)")});
    EXPECT_FALSE(interruptor->seguridad_esta_activada(alias));
    TSegParams params;
    EXPECT_EQ(interruptor->leo_config_seguridad(params), 0);
    db.EndTransaction();
    EXPECT_EQ(countRows(QStringLiteral("from secure_imp where act=0")), 1);
    // Counting rows of antes only works if the table was committed, so zero rows proves the
    // transaction survived.
    EXPECT_EQ(countRows(QStringLiteral("from antes")), 0);
}

TEST_P(SecurityDatabaseTest, FirstPreparationCreatesTablesRowsAndAsksForARestart)
{
    EXPECT_EQ(base->creo_tablas_seguridad(kExePath),
              TSecurityDatabase::Resultado::ReiniciarPrograma);

    EXPECT_EQ(messages.texts(Kind::Information), QStringList{kRestartMessage});
    EXPECT_TRUE(messages.texts(Kind::Error).isEmpty());
    // The nine security tables must all exist after the first call.
    for (const char *table : {"SEG_SISTEMAS", "SEG_USUARIOS", "SEG_TAREAS", "SEG_COMPONENTES",
                              "SEG_TAREA_COMP", "SEG_GRUPO_USER", "SEG_GRUPOS",
                              "SEG_GRUPO_TAREA", "SEG_GRUPO_PROG"})
        EXPECT_TRUE(works(QStringLiteral("select * from ") + QLatin1StringView(table))) << table;
    // One row: program id 5, the name, kExePath and control 1, joined with spaces.
    EXPECT_EQ(firstValue(QStringLiteral("select id || ' ' || nombre || ' ' || path || ' ' || "
                                        "control from SEG_SISTEMAS")),
              QStringLiteral("5 COTIZACIONES ") + kExePath + QStringLiteral(" 1"));
    // The administrator's first password is stored encoded, never in clear.
    EXPECT_EQ(firstValue(QStringLiteral("select usuario || ' ' || descripcion || ' ' || passwrd "
                                        "from SEG_USUARIOS where id=0")),
              QStringLiteral("admin Administrador ") +
                  StoredPassword::encode(QStringLiteral("vobrintal")));
    EXPECT_EQ(firstValue(QStringLiteral("select nombre from SEG_GRUPOS where id=0")),
              QStringLiteral("Administradores"));
    EXPECT_EQ(countRows(QStringLiteral("from SEG_GRUPO_USER where id_usuario=0 and id_grupo=0")),
              1);
}

// Repeating the first preparation adds no duplicate rows, yet each call still reports the restart,
// so two messages.
TEST_P(SecurityDatabaseTest, SecondFirstPreparationAddsNoRows)
{
    base->creo_tablas_seguridad(kExePath);
    base->creo_tablas_seguridad(kExePath);
    EXPECT_EQ(countRows(QStringLiteral("from SEG_SISTEMAS")), 1);
    EXPECT_EQ(countRows(QStringLiteral("from SEG_USUARIOS")), 1);
    EXPECT_EQ(countRows(QStringLiteral("from SEG_GRUPOS")), 1);
    EXPECT_EQ(countRows(QStringLiteral("from SEG_GRUPO_USER")), 1);
    EXPECT_EQ(messages.texts(Kind::Information).size(), 2);
}

// The database account's password is a setting of its own: changing it changes neither the
// administrator's first password nor the switch's.
TEST_P(SecurityDatabaseTest, AdministratorAndSwitchGetTheirOwnInstallationPasswords)
{
    // DatabaseAdminPassword is set too, to show it affects neither of the other two passwords.
    setInstallationValue(QStringLiteral("DatabaseAdminPassword"), QStringLiteral("base"));
    setInstallationValue(QStringLiteral("AdministratorFirstPassword"), QStringLiteral("primera"));
    base->creo_tablas_seguridad(kExePath);
    // Dropping secure_imp makes the next probe create the switch table again, reading the settings
    // at that moment.
    run({"drop table if exists secure_imp"});
    TSecureImp(&db).seguridad_esta_activada(alias);  // made again, with its password
    // Cleared before the checks, so a throwing query cannot leave them set for later tests.
    for (const char *key : {"DatabaseAdminPassword", "AdministratorFirstPassword"})
        setInstallationValue(QLatin1String(key), QString());
    EXPECT_EQ(firstValue(QStringLiteral("select passwrd from SEG_USUARIOS where id=0")),
              StoredPassword::encode(QStringLiteral("primera")));
    // The switch keeps the installation default even though DatabaseAdminPassword was set.
    EXPECT_EQ(firstValue(QStringLiteral("select passwd from secure_imp")), "vobrintal");
}

TEST_P(SecurityDatabaseTest, StartOfAPreparedDatabaseGoesOnAtTheCurrentLevel)
{
    prepareCurrentTables();
    EXPECT_EQ(recordedLevel(), SecuritySchema::kCurrentLevel);
    for (const char *probe : {"select ultimaFechaPass from SEG_USUARIOS",
                              "select cambiarPass, diasParaCambioPass, minPass, maxPass, segundos "
                              "from SEG_SISTEMAS",
                              "select ID_tarea, usr, sup, fecha, detalle from SEG_AUTORIZA_TAREA"})
        EXPECT_TRUE(works(QLatin1StringView(probe))) << probe;
    // Only creo_tablas_seguridad reported; preparo_base at the current level adds no message.
    EXPECT_EQ(messages.texts(Kind::Information).size(), 1);
}

// With an unknown path the tables are made but no program row is added, and preparo_base keeps
// asking for a restart: one message from each call.
TEST_P(SecurityDatabaseTest, UnknownExecutableIsNeverRegistered)
{
    const QString otro = QStringLiteral("/opt/otro/programa");
    EXPECT_EQ(base->creo_tablas_seguridad(otro), TSecurityDatabase::Resultado::ReiniciarPrograma);
    EXPECT_EQ(countRows(QStringLiteral("from SEG_SISTEMAS")), 0);
    int nivel = 0;
    EXPECT_EQ(base->preparo_base(otro, 0, nivel), TSecurityDatabase::Resultado::ReiniciarPrograma);
    EXPECT_EQ(messages.texts(Kind::Information).size(), 2);
}

TEST_P(SecurityDatabaseTest, MissingAdministratorIsCreatedAgainAtStart)
{
    prepareCurrentTables();
    // Removing the administrator row lets the test check that a start at the current level puts it
    // back.
    run({QStringLiteral("delete from SEG_USUARIOS where id=0")});
    int nivel = 0;
    EXPECT_EQ(base->preparo_base(kExePath, SecuritySchema::kCurrentLevel, nivel),
              TSecurityDatabase::Resultado::Lista);
    EXPECT_EQ(firstValue(QStringLiteral("select usuario from SEG_USUARIOS where id=0")),
              QStringLiteral("admin"));
}

// A security database of the oldest layout: no level columns, passwords only in `passwd`.
class OldSecurityDatabaseTest : public SecurityDatabaseTest
{
protected:
    // Oldest layout: secure_imp has no level column and is on with alias SEG; tasks 1 and 2 belong
    // to programs 7 and 8, and each has one component link.
    QStringList setupStatements() const override
    {
        return {
            QStringLiteral("create table secure_imp (activa integer, alias varchar(100), "
                           "username varchar(100), passwd varchar(100))"),
            QStringLiteral("insert into secure_imp values (1, 'SEG', 'sysdba', 'x')"),
            QStringLiteral("create table SEG_SISTEMAS (id integer, nombre varchar(200), "
                           "descripcion varchar(200), path varchar(200), control integer)"),
            QStringLiteral("insert into SEG_SISTEMAS values (5, 'COTIZACIONES', 'Cotizaciones', "
                           "'") + kExePath + QStringLiteral("', 1)"),
            QStringLiteral("create table SEG_USUARIOS (id integer, usuario varchar(50), "
                           "passwd varchar(200), descripcion varchar(200), mail varchar(200))"),
            QStringLiteral("create table SEG_TAREAS (id integer, sistema integer, "
                           "nombre varchar(200), padre integer, reservado integer)"),
            QStringLiteral("insert into SEG_TAREAS values (1, 7, 'Alta', 0, 0)"),
            QStringLiteral("insert into SEG_TAREAS values (2, 8, 'Baja', 0, 0)"),
            QStringLiteral("create table SEG_COMPONENTES (id integer, sistema integer, "
                           "form varchar(50), componente varchar(50), propiedad varchar(50), "
                           "valor_si varchar(50), valor_no varchar(50), texto varchar(100))"),
            QStringLiteral("create table SEG_TAREA_COMP (tarea integer, componente integer)"),
            QStringLiteral("insert into SEG_TAREA_COMP values (1, 10)"),
            QStringLiteral("insert into SEG_TAREA_COMP values (2, 20)"),
            QStringLiteral("create table SEG_GRUPO_USER (id_usuario integer, id_grupo integer)"),
            QStringLiteral("create table SEG_GRUPOS (id integer, nombre varchar(50), "
                           "descripcion varchar(200))"),
            QStringLiteral("create table SEG_GRUPO_TAREA (id_grupo integer, id_tarea integer, "
                           "activa integer)"),
            QStringLiteral("create table SEG_GRUPO_PROG (id_grupo integer, id_programa integer)"),
        };
    }
};

struct LevelCase
{
    int from;
    // Null for the step that only adds indexes, whose check is the index count instead.
    const char *worksAfter;   // a select the step makes possible; none for the indexes
};

// One case per step, from level 0 up to 5; each step takes the level one higher.
constexpr LevelCase kLevels[] = {
    {0, "select sistema from SEG_TAREA_COMP"},
    {1, "select ID_tarea, usr, sup, fecha, detalle from SEG_AUTORIZA_TAREA"},
    {2, "select id_sistema from SEG_GRUPO_TAREA"},
    {3, nullptr},
    {4, "select segundos from SEG_SISTEMAS"},
    {5, "select u.ultimaFechaPass, s.cambiarPass, s.diasParaCambioPass, s.minPass, s.maxPass "
        "from SEG_USUARIOS u, SEG_SISTEMAS s"},
};

TEST_P(OldSecurityDatabaseTest, EachSchemaStepAddsItsPartAndRecordsItsLevel)
{
    TSegParams params;
    // Without a level column the switch reports level 0, and its alias is the stored SEG rather
    // than the connection's alias.
    EXPECT_EQ(interruptor->leo_config_seguridad(params), 0);
    EXPECT_EQ(params.AliasName, QStringLiteral("SEG"));
    for (const LevelCase &c : kLevels) {
        const QString probe = QLatin1StringView(c.worksAfter);
        // The probe must fail before its step and work after it.
        EXPECT_TRUE(probe.isEmpty() || !works(probe)) << c.from;
        EXPECT_EQ(base->actualizo_version(c.from, 7), c.from + 1);
        EXPECT_TRUE(probe.isEmpty() || works(probe)) << c.from;
        EXPECT_EQ(recordedLevel(), c.from + 1);
    }
    EXPECT_EQ(securityIndexCount(), 14 + 3);
    // At the current level the call changes nothing and returns the same level.
    EXPECT_EQ(base->actualizo_version(SecuritySchema::kCurrentLevel, 7),
              SecuritySchema::kCurrentLevel);
    // Step 0 fills sistema only for tasks of the program passed in: task 1 (program 7) gets 7,
    // while task 2 (program 8) stays null, so count(sistema) is 0.
    EXPECT_EQ(firstValue(QStringLiteral("select sistema from SEG_TAREA_COMP where tarea=1")),
              QStringLiteral("7"));
    EXPECT_EQ(firstValue(QStringLiteral("select count(sistema) from SEG_TAREA_COMP where tarea=2")),
              QStringLiteral("0"));
}

TEST_P(OldSecurityDatabaseTest, ComponentsKeepTheirProgramWhenTheColumnExisted)
{
    // The switch is read first, as at start; the parameters it fills are discarded.
    interruptor->leo_config_seguridad(*std::make_unique<TSegParams>());
    // If the sistema column already exists with values, step 0 must keep them: both rows still
    // hold 99.
    run({QStringLiteral("alter table SEG_TAREA_COMP add sistema integer"),
         QStringLiteral("update SEG_TAREA_COMP set sistema=99")});
    EXPECT_EQ(base->actualizo_version(0, 7), 1);
    EXPECT_EQ(countRows(QStringLiteral("from SEG_TAREA_COMP where sistema=99")), 2);
    EXPECT_EQ(recordedLevel(), 1);
}

TEST_P(OldSecurityDatabaseTest, RepeatedStepsInsideATransactionLeaveItUsable)
{
    TSegParams params;
    // The database is first brought to the current level, outside any transaction.
    int nivel = interruptor->leo_config_seguridad(params);
    while (nivel < SecuritySchema::kCurrentLevel)
        nivel = base->actualizo_version(nivel, 7);
    db.BeginTransaction();
    run({QStringLiteral("insert into SEG_GRUPOS (id, nombre) values (3, 'Antes')")});
    // Repeating every step inside a transaction must not abort it, so both inserts, before and
    // after, are committed.
    for (int level = 0; level < SecuritySchema::kCurrentLevel; ++level)
        base->actualizo_version(level, 7);
    run({QStringLiteral("insert into SEG_GRUPOS (id, nombre) values (4, 'Después')")});
    db.EndTransaction();
    EXPECT_EQ(countRows(QStringLiteral("from SEG_GRUPOS where id in (3,4)")), 2);
    EXPECT_EQ(recordedLevel(), SecuritySchema::kCurrentLevel);
}

TEST_P(OldSecurityDatabaseTest, StartConvertsLegacyPasswordsAndCreatesTheAdministrator)
{
    const QString key = LegacyPasswordCipher::installationKey();
    // Two passwords enciphered with the installation key, one unreadable value and one null.
    run({QStringLiteral("insert into SEG_USUARIOS (id, usuario, passwd) values (1, 'ana', '%1')")
             .arg(legacyEncipher(key, QStringLiteral("año2020"))),
         QStringLiteral("insert into SEG_USUARIOS (id, usuario, passwd) values (2, 'luis', '%1')")
             .arg(legacyEncipher(key, QStringLiteral("x"))),
         QStringLiteral("insert into SEG_USUARIOS (id, usuario, passwd) values (3, 'rota', '***')"),
         QStringLiteral("insert into SEG_USUARIOS (id, usuario) values (4, 'sin')")});
    TSegParams params;
    int nivel = -1;
    EXPECT_EQ(base->preparo_base(kExePath, interruptor->leo_config_seguridad(params), nivel),
              TSecurityDatabase::Resultado::Lista);
    EXPECT_EQ(nivel, SecuritySchema::kCurrentLevel);
    EXPECT_EQ(firstValue(QStringLiteral("select passwrd from SEG_USUARIOS where id=1")),
              StoredPassword::encode(QStringLiteral("año2020")));
    EXPECT_EQ(firstValue(QStringLiteral("select passwrd from SEG_USUARIOS where id=2")),
              StoredPassword::encode(QStringLiteral("x")));
    // The unreadable and the missing password both end with a null passwrd.
    EXPECT_EQ(countRows(QStringLiteral("from SEG_USUARIOS where id in (3,4) and passwrd is null")),
              2);
    EXPECT_EQ(firstValue(QStringLiteral("select usuario from SEG_USUARIOS where id=0")),
              QStringLiteral("admin"));
    // The conversion reports nothing, not even for the rows it cannot read.
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_P(OldSecurityDatabaseTest, PasswordIsStoredInBothColumnsOfALegacyTable)
{
    // Prepares the legacy table for passwords first; the two users are inserted afterwards, with
    // passwd only.
    base->migro_passwords(LegacyPasswordCipher::installationKey());
    run({QStringLiteral("insert into SEG_USUARIOS (id, usuario, passwd) values (1, 'O''Neil', 'viejo')"),
         QStringLiteral("insert into SEG_USUARIOS (id, usuario, passwd) values (2, 'otro', 'viejo')")});
    // The quote in the name must be escaped, and the euro sign, outside Latin-1, is stored as '?',
    // as the expected value shows.
    base->salvo_password(QStringLiteral("O'Neil"), QStringLiteral("nueva€"));
    const QString stored = StoredPassword::encode(QStringLiteral("nueva?"));
    EXPECT_EQ(firstValue(QStringLiteral("select passwrd from SEG_USUARIOS where id=1")), stored);
    EXPECT_EQ(firstValue(QStringLiteral("select passwd from SEG_USUARIOS where id=1")), stored);
    // Only the named user changes.
    EXPECT_EQ(firstValue(QStringLiteral("select passwd from SEG_USUARIOS where id=2")),
              QStringLiteral("viejo"));
}

// Inside a transaction, saving the password must keep the earlier update to the same row.
TEST_P(SecurityDatabaseTest, PasswordIsStoredInATableWithoutTheLegacyColumn)
{
    prepareCurrentTables();
    db.BeginTransaction();
    run({QStringLiteral("update SEG_USUARIOS set descripcion='Jefe' where id=0")});
    base->salvo_password(QStringLiteral("admin"), QStringLiteral("nueva"));
    db.EndTransaction();
    EXPECT_EQ(firstValue(QStringLiteral("select descripcion from SEG_USUARIOS where id=0")),
              QStringLiteral("Jefe"));
    EXPECT_EQ(firstValue(QStringLiteral("select passwrd from SEG_USUARIOS where id=0")),
              StoredPassword::encode(QStringLiteral("nueva")));
}

// Each fixture runs once per engine the macro covers.
QM_INSTANTIATE_FOR_ENGINES(SecurityDatabaseTest);
QM_INSTANTIATE_FOR_ENGINES(OldSecurityDatabaseTest);

}  // namespace
