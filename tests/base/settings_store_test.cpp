/*
 * Tests the settings layer: registry hives kept as INI files under a root taken from the
 * QUORVANTA_ROOT variable, the SettingsLocation paths, leo_ini lookups in the current and system
 * directories, leo_config and grabo_config caching INI values in the user hive, leo_registro and
 * grabo_registro, and the installation file. SettingsStoreTest gives each test its own temporary
 * root and current directory, so files written by one test never reach another. Visibility across
 * processes is checked by starting this same executable again with --read-registry or
 * --write-registry, which main handles before GoogleTest sees the arguments. Parameterised suites
 * cover file modes after writes and edge cases of INI parsing.
 */
#include "installation_settings.h"
#include "registry.h"
#include "settings_location.h"
#include "settings_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>

namespace {

constexpr auto kUser = Registry::Hive::CurrentUser;
constexpr auto kMachine = Registry::Hive::LocalMachine;
// main checks for these options to run one registry command as the child process instead of the
// test suite.
const char *const kReadOption = "--read-registry";
const char *const kWriteOption = "--write-registry";
// Set once in main before any test runs; runChild needs it to start the child.
QString gProgramPath;  // absolute: the tests change the current directory

// A private settings root and current directory for each test.
class SettingsStoreTest : public testing::Test
{
protected:
    // The root variable must be set before anything resolves a settings path, and the system
    // directory is created so tests can write INI files straight into it.
    void SetUp() override
    {
        ASSERT_TRUE(root_.isValid() && work_.isValid());
        // Every registry file and the system directory derive from this root, as
        // LocationsFollowTheRootVariable shows.
        qputenv("QUORVANTA_ROOT", root_.path().toUtf8());
        ASSERT_TRUE(QDir().mkpath(systemDirectory()));
        // The current directory is process-wide and leo_ini reads relative names from it, so it is
        // saved here and restored in TearDown.
        previousDirectory_ = QDir::currentPath();
        QDir::setCurrent(work_.path());
    }

    void TearDown() override
    {
        // Restored before the QTemporaryDir members are destroyed, so the process is not left
        // inside a deleted directory.
        QDir::setCurrent(previousDirectory_);
        // Unset so a later test does not see this test's root.
        qunsetenv("QUORVANTA_ROOT");
    }

    QString systemDirectory() const { return root_.path() + QStringLiteral("/system"); }
    QString workDirectory() const { return work_.path(); }

    // Truncate makes a rewrite replace the old content, which
    // LeoConfigCachesTheIniValueInTheRegistry relies on when it changes DUA.ini. The data is
    // flushed when the QFile closes at the end of scope.
    static void writeFile(const QString &path, const QByteArray &content)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    }

    // Runs this test program as a second process on the same settings.
    static QString runChild(const QStringList &arguments)
    {
        // The child inherits this process's environment, including QUORVANTA_ROOT, so it works on
        // the same hive files. It gets up to 30 seconds and must exit with 0. Its standard output
        // is returned as the read value.
        QProcess child;
        child.start(gProgramPath, arguments);
        EXPECT_TRUE(child.waitForFinished(30000));
        EXPECT_EQ(child.exitCode(), 0);
        return QString::fromUtf8(child.readAllStandardOutput());
    }

private:
    // Holds the registry files and the system directory.
    QTemporaryDir root_;
    // Becomes the current directory, where relative INI names are resolved.
    QTemporaryDir work_;
    QString previousDirectory_;
};

// The first checks run with the root set. After it is unset, the paths fall back to the user's
// config location and to /etc/quorvanta. These paths are only computed, never written.
TEST_F(SettingsStoreTest, LocationsFollowTheRootVariable)
{
    EXPECT_EQ(SettingsLocation::registryFile(true), qEnvironmentVariable("QUORVANTA_ROOT")
                                                        + QStringLiteral("/registry/current-user.ini"));
    EXPECT_EQ(SettingsLocation::registryFile(false), qEnvironmentVariable("QUORVANTA_ROOT")
                                                         + QStringLiteral("/registry/local-machine.ini"));
    EXPECT_EQ(SettingsLocation::systemDirectory(), systemDirectory());
    qunsetenv("QUORVANTA_ROOT");
    EXPECT_EQ(SettingsLocation::registryFile(true),
              QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                  + QStringLiteral("/Quorvanta/registry/current-user.ini"));
    EXPECT_EQ(SettingsLocation::systemDirectory(), QStringLiteral("/etc/quorvanta"));
}

// Key paths and value names compare without regard to case, and a trailing backslash is ignored.
// keyExists holds for an ancestor of a written key. A missing key or value reads as an empty
// string.
TEST_F(SettingsStoreTest, RegistryIgnoresCaseOfKeysAndNames)
{
    Registry::writeString(kUser, QStringLiteral("Software\\Quorvanta\\Proxy"), QStringLiteral("Host"),
                          QStringLiteral("Proxy.Local"));
    EXPECT_EQ(Registry::readString(kUser, QStringLiteral("SOFTWARE\\quorvanta\\proxy\\"),
                                   QStringLiteral("HOST")),
              QStringLiteral("Proxy.Local"));
    EXPECT_TRUE(Registry::keyExists(kUser, QStringLiteral("software\\QUORVANTA")));
    EXPECT_FALSE(Registry::keyExists(kUser, QStringLiteral("Software\\Otro")));
    // The hives are separate: a key written to the user hive does not appear in the machine hive.
    EXPECT_FALSE(Registry::keyExists(kMachine, QStringLiteral("Software\\Quorvanta")));
    EXPECT_FALSE(Registry::valueExists(kUser, QStringLiteral("Software\\Quorvanta\\Proxy"),
                                       QStringLiteral("Port")));
    EXPECT_EQ(Registry::readString(kUser, QStringLiteral("Software\\Nada"), QStringLiteral("x")),
              QString());
}

// Each name holds characters that mean something in INI files or key paths, or is empty,
// blank-padded or non-ASCII. Each value holds a comma and an @Variant marker, which QSettings
// treats specially in INI text. Every pair must read back unchanged.
TEST_F(SettingsStoreTest, RegistryKeepsOddNamesAndValuesApart)
{
    const QString key = QStringLiteral("Software\\Quorvanta\\Odd");
    const QStringList names = {QStringLiteral("a/b"),  QStringLiteral("a\\b"), QStringLiteral("a"),
                               QStringLiteral("=;#[]"), QStringLiteral(""),    QStringLiteral("@"),
                               QStringLiteral("%40"),  QStringLiteral("Año"),  QStringLiteral(" x ")};
    for (const QString &name : names)
        Registry::writeString(kUser, key, name, QStringLiteral("v:") + name + QStringLiteral(", @Variant(1)"));
    for (const QString &name : names) {
        EXPECT_EQ(Registry::readString(kUser, key, name), QStringLiteral("v:") + name + QStringLiteral(", @Variant(1)"))
            << name.toStdString();
    }
    // A slash or backslash inside a value name must not create a subkey.
    EXPECT_FALSE(Registry::keyExists(kUser, key + QStringLiteral("\\a")));
}

TEST_F(SettingsStoreTest, RegistryWritesAreSeenByAnotherProcess)
{
    const QString key = QStringLiteral("Software\\Quorvanta\\Shared");
    // The value starts out missing, so the later read can only see the child's write.
    EXPECT_EQ(Registry::readString(kUser, key, QStringLiteral("n")), QString());
    runChild({QString::fromLatin1(kWriteOption), key, QStringLiteral("n"), QStringLiteral("del hijo")});
    // The child wrote "n" and the parent reads "N": the parent sees the change without reopening
    // anything, and names still ignore case.
    EXPECT_EQ(Registry::readString(kUser, key, QStringLiteral("N")), QStringLiteral("del hijo"));

    Registry::writeString(kUser, key, QStringLiteral("m"), QStringLiteral("del padre"));
    // In the other direction, the child prints exactly the value the parent wrote, since
    // runRegistryCommand adds no newline.
    EXPECT_EQ(runChild({QString::fromLatin1(kReadOption), key, QStringLiteral("M")}),
              QStringLiteral("del padre"));
}

// How a value reaches a hive's file, and whether the file was there before, open to everyone.
struct PrivateWriteCase
{
    const char *description;
    Registry::Hive hive;
    // When true, the test first creates the file with mode 0644 and a foreign section, so the
    // write must narrow the mode and keep that content.
    bool existedOpen;
    // Performs one write path into the hive file under test.
    void (*write)();
};

// grabo_config stores the value in the user hive.
void writeMailPassword()
{
    grabo_config(QStringLiteral("DUA.ini"), QStringLiteral("COTIZACION"), QStringLiteral("SmtpPassword"),
                 QStringLiteral("secreta"));
}

// Writes directly to the machine hive, whose file is local-machine.ini.
void writeMachineValue()
{
    Registry::writeString(kMachine, QStringLiteral("Software\Quorvanta"), QStringLiteral("Clave"),
                          QStringLiteral("secreta"));
}

// A read alone writes the user hive here, because leo_config caches the INI value it finds.
void cacheIniValue()
{
    QFile ini(SettingsLocation::systemDirectory() + QStringLiteral("/DUA.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[COTIZACION]\nSmtpPassword=secreta\n");
    ini.close();
    leo_config(QStringLiteral("DUA.ini"), QStringLiteral("COTIZACION"), QStringLiteral("SmtpPassword"));
}

// Each row pairs a write path with the hive it should touch and whether the file existed open to
// all.
const PrivateWriteCase kPrivateWriteCases[] = {
    {"the mail password, new file", kUser, false, writeMailPassword},
    {"the mail password, file open to all", kUser, true, writeMailPassword},
    {"a cached INI value, new file", kUser, false, cacheIniValue},
    {"a machine value, new file", kMachine, false, writeMachineValue},
    {"a machine value, file open to all", kMachine, true, writeMachineValue},
};

// GoogleTest calls this to name a parameter in its output, so failures show the description
// instead of raw bytes.
void PrintTo(const PrivateWriteCase &c, std::ostream *os)
{
    *os << c.description;
}

class PrivateWriteTest : public SettingsStoreTest, public testing::WithParamInterface<PrivateWriteCase>
{
};

// Under umask 022 a new file would get 0644, so the expected 0600 shows the store sets the mode
// itself. Only the permission bits are compared.
TEST_P(PrivateWriteTest, TheHiveFileIsTheUsersAlone)
{
    const PrivateWriteCase &c = GetParam();
    const QString file = SettingsLocation::registryFile(c.hive == kUser);
    // The previous mask is restored right after the write so later tests run with their usual
    // mask.
    const mode_t previousMask = umask(022);
    if (c.existedOpen) {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(file).path()));
        writeFile(file, "[otra]\nclave=valor\n");
        // Makes the existing file readable by everyone before the write.
        ASSERT_EQ(chmod(QFile::encodeName(file).constData(), 0644), 0);
    }
    c.write();
    umask(previousMask);
    struct stat status;
    ASSERT_EQ(stat(QFile::encodeName(file).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0600u);
    // The foreign section must survive, so the mode change does not recreate the file empty.
    if (c.existedOpen)
        EXPECT_EQ(QSettings(file, QSettings::IniFormat).value(QStringLiteral("otra/clave")), QStringLiteral("valor"));
}

INSTANTIATE_TEST_SUITE_P(Cases, PrivateWriteTest, testing::ValuesIn(kPrivateWriteCases));

// One lookup in the fixed alias.ini text written by the test; expected is empty when nothing is
// found.
struct IniCase
{
    const char *seccion;
    const char *clave;
    const char *expected;
};

// "ALIAS" and "alias" both find the [alias] section, so section names ignore case. With key COTI,
// the value is read from offset 5 (the key length plus one), which in "COTI = X" lands on '='.
const IniCase kIniCases[] = {
    {"ALIAS", "COTI", "= X"},  // blanks around '=' shift the value's start
    {"alias", "dua", "prod"},
    {"ALIAS", "CONTAB", "=c"},  // so does a blank before the key
    {"ALIAS", "CAJA_GENERALES", "g"},  // later sections do not end the search
    {"ALIAS", "MISSING", ""},
    {"OTRA", "COTI", "no"},
    {"ESPACIO", "X", ""},  // a header with blanks is not the section
    {"NOPE", "COTI", ""},
};

class LeoIniTest : public SettingsStoreTest, public testing::WithParamInterface<IniCase>
{
};

TEST_P(LeoIniTest, FindsTheKeyAfterTheSection)
{
    // The lines end in CRLF, so the reader must strip the carriage return from each value.
    writeFile(workDirectory() + QStringLiteral("/alias.ini"),
              "[OTRA]\r\nCOTI=no\r\n[alias]\r\nCOTI = X\r\ndua=prod\r\n CONTAB=c\r\n"
              "[SIGUIENTE]\r\nCAJA_GENERALES=g\r\n[ESPACIO] \r\nX=1\r\n");
    const IniCase &c = GetParam();
    EXPECT_EQ(leo_ini(QStringLiteral("alias.ini"), QString::fromLatin1(c.seccion),
                      QString::fromLatin1(c.clave)),
              QString::fromLatin1(c.expected));
}

INSTANTIATE_TEST_SUITE_P(Cases, LeoIniTest, testing::ValuesIn(kIniCases));

// Only the file name of the given path is used: a Windows path and a missing absolute path both
// reach the system DUA.ini. A file of that name in the current directory wins over it. A name
// found in neither place gives an empty string.
TEST_F(SettingsStoreTest, LeoIniLooksInTheSystemDirectoryByFileName)
{
    writeFile(systemDirectory() + QStringLiteral("/DUA.ini"), "[COTIZACION]\nhtml=/sistema\n");
    EXPECT_EQ(leo_ini(QStringLiteral("C:\\Windows\\DUA.ini"), QStringLiteral("COTIZACION"),
                      QStringLiteral("html")),
              QStringLiteral("/sistema"));
    EXPECT_EQ(leo_ini(QStringLiteral("/no/existe/DUA.ini"), QStringLiteral("COTIZACION"),
                      QStringLiteral("html")),
              QStringLiteral("/sistema"));
    writeFile(workDirectory() + QStringLiteral("/DUA.ini"), "[COTIZACION]\nhtml=/local\n");
    EXPECT_EQ(leo_ini(QStringLiteral("DUA.ini"), QStringLiteral("COTIZACION"), QStringLiteral("html")),
              QStringLiteral("/local"));
    EXPECT_EQ(leo_ini(QStringLiteral("OTRO.ini"), QStringLiteral("COTIZACION"), QStringLiteral("html")),
              QString());
}

// An empty file name means cotizaciones.ini, with the same order: the current directory first,
// then the system directory, otherwise empty.
TEST_F(SettingsStoreTest, LeoIniWithoutANameReadsTheProgramsFile)
{
    EXPECT_EQ(leo_ini(QString(), QStringLiteral("S"), QStringLiteral("K")), QString());
    writeFile(systemDirectory() + QStringLiteral("/cotizaciones.ini"), "[S]\nK=sistema\n");
    EXPECT_EQ(leo_ini(QString(), QStringLiteral("S"), QStringLiteral("K")), QStringLiteral("sistema"));
    writeFile(workDirectory() + QStringLiteral("/cotizaciones.ini"), "[S]\nK=local\n");
    EXPECT_EQ(leo_ini(QString(), QStringLiteral("S"), QStringLiteral("K")), QStringLiteral("local"));
}

// A file starting with the UTF-8 byte order mark is read as UTF-8. The other file is not valid
// UTF-8, and its expected value shows its bytes read as Windows-1252.
TEST_F(SettingsStoreTest, LeoIniReadsUtf8AndWindows1252Files)
{
    writeFile(QStringLiteral("utf8.ini"), "\xEF\xBB\xBF[S]\nK=Año ñ\n");
    writeFile(QStringLiteral("ansi.ini"), "[S]\nK=A\xF1o \x80\n");
    EXPECT_EQ(leo_ini(QStringLiteral("utf8.ini"), QStringLiteral("S"), QStringLiteral("K")),
              QStringLiteral("Año ñ"));
    EXPECT_EQ(leo_ini(QStringLiteral("ansi.ini"), QStringLiteral("S"), QStringLiteral("K")),
              QStringLiteral("Año €"));
}

TEST_F(SettingsStoreTest, LeoConfigCachesTheIniValueInTheRegistry)
{
    const QString key = QStringLiteral("Software\\Quorvanta\\DUA\\Ini\\COTIZACION");
    writeFile(systemDirectory() + QStringLiteral("/DUA.ini"), "[COTIZACION]\nhtml=/plantillas\n");
    EXPECT_EQ(leo_config(QStringLiteral("DUA.ini"), QStringLiteral("COTIZACION"), QStringLiteral("html")),
              QStringLiteral("/plantillas"));
    EXPECT_EQ(Registry::readString(kUser, key, QStringLiteral("html")), QStringLiteral("/plantillas"));

    // The file changes, but the cached value is still returned.
    writeFile(systemDirectory() + QStringLiteral("/DUA.ini"), "[COTIZACION]\nhtml=/nuevas\n");
    EXPECT_EQ(leo_config(QStringLiteral("DUA.ini"), QStringLiteral("COTIZACION"), QStringLiteral("html")),
              QStringLiteral("/plantillas"));

    grabo_config(QStringLiteral("DUA.ini"), QStringLiteral("COTIZACION"), QStringLiteral("html"),
                 QStringLiteral("/grabadas"));
    EXPECT_EQ(leo_config(QStringLiteral("DUA.ini"), QStringLiteral("COTIZACION"), QStringLiteral("html")),
              QStringLiteral("/grabadas"));
}

// An empty result is still stored, as valueExists shows. An empty cached value does not stop a
// later read from searching the INI again.
TEST_F(SettingsStoreTest, LeoConfigSearchesTheIniAgainWhileTheCachedValueIsEmpty)
{
    const QString key = QStringLiteral("Software\\Quorvanta\\QUORVANTA\\Ini\\CONFIG_SEG");
    EXPECT_EQ(leo_config(QStringLiteral("QUORVANTA.INI"), QStringLiteral("CONFIG_SEG"),
                         QStringLiteral("USER_NAME")),
              QString());
    EXPECT_TRUE(Registry::valueExists(kUser, key, QStringLiteral("USER_NAME")));

    writeFile(systemDirectory() + QStringLiteral("/QUORVANTA.INI"), "[CONFIG_SEG]\nUSER_NAME=ana\n");
    EXPECT_EQ(leo_config(QStringLiteral("QUORVANTA.INI"), QStringLiteral("CONFIG_SEG"),
                         QStringLiteral("USER_NAME")),
              QStringLiteral("ana"));
}

// An empty file name maps to the key named cotizaciones, for both writing and reading.
TEST_F(SettingsStoreTest, LeoConfigWithoutAFileUsesTheProgramsName)
{
    grabo_config(QString(), QStringLiteral("SEC"), QStringLiteral("k"), QStringLiteral("v"));
    EXPECT_EQ(Registry::readString(kUser, QStringLiteral("Software\\Quorvanta\\cotizaciones\\Ini\\SEC"),
                                   QStringLiteral("k")),
              QStringLiteral("v"));
    EXPECT_EQ(leo_config(QString(), QStringLiteral("SEC"), QStringLiteral("k")), QStringLiteral("v"));
}

// Reading a missing value creates no key. Names ignore case when read back.
TEST_F(SettingsStoreTest, RegistroIsThePerProgramKey)
{
    EXPECT_EQ(leo_registro(QStringLiteral("MailClient")), QString());
    EXPECT_FALSE(Registry::keyExists(kUser, QStringLiteral("Software\\Quorvanta\\cotizaciones")));
    grabo_registro(QStringLiteral("MailClient"), QStringLiteral("Thunderbird"));
    EXPECT_EQ(leo_registro(QStringLiteral("mailclient")), QStringLiteral("Thunderbird"));
    EXPECT_EQ(Registry::readString(kUser, QStringLiteral("Software\\Quorvanta\\cotizaciones"),
                                   QStringLiteral("MailClient")),
              QStringLiteral("Thunderbird"));
}

// Without an installation file the password is a built-in default. Once the system
// cotizaciones.ini holds Instalacion/DatabaseAdminPassword, that value is returned, so the value
// is not kept between calls.
TEST_F(SettingsStoreTest, AdminPasswordComesFromTheInstallationFile)
{
    EXPECT_EQ(InstallationSettings::databaseAdminPassword(), QStringLiteral("vobrintal"));
    QSettings file(systemDirectory() + QStringLiteral("/cotizaciones.ini"), QSettings::IniFormat);
    file.setValue(QStringLiteral("Instalacion/DatabaseAdminPassword"), QStringLiteral("otra"));
    // Flushes the value to disk before databaseAdminPassword reads the file.
    file.sync();
    EXPECT_EQ(InstallationSettings::databaseAdminPassword(), QStringLiteral("otra"));
}

// The second process of RegistryWritesAreSeenByAnotherProcess: reads or writes one value.
int runRegistryCommand(int argc, char **argv)
{
    // argv[2] and argv[3] exist because main only calls this when argc is at least 4.
    const QString key = QString::fromUtf8(argv[2]);
    const QString name = QString::fromUtf8(argv[3]);
    // A write needs exactly five arguments. Anything else prints the value, with no newline, so
    // the parent can compare the output exactly.
    if (qstrcmp(argv[1], kWriteOption) == 0 && argc == 5) {
        Registry::writeString(kUser, key, name, QString::fromUtf8(argv[4]));
        return 0;
    }
    std::fputs(qUtf8Printable(Registry::readString(kUser, key, name)), stdout);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    // Resolved against the directory the program was started from, before any test changes the
    // current directory.
    gProgramPath = QFileInfo(QString::fromLocal8Bit(argv[0])).absoluteFilePath();
    // The child options are checked before InitGoogleTest, so GoogleTest never parses them and the
    // child runs no tests.
    if (argc >= 4 && (qstrcmp(argv[1], kReadOption) == 0 || qstrcmp(argv[1], kWriteOption) == 0))
        return runRegistryCommand(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
