/*
 * Builds a private ODBC setup in a temporary folder once per process. The constructor writes
 * odbcinst.ini with the SQLite and PostgreSQL drivers and an empty odbc.ini, then points
 * ODBCSYSINI, ODBCINI and QUORVANTA_ROOT at the folder. Data sources are appended later, and each
 * PostgreSQL one gets a fresh database on the test server, whose port is read from the file named
 * by QM_PG_PORT_FILE. instance() has to run before ODBC or the settings are first used, which is
 * why the test mains call it first.
 */
#include "odbc_test_environment.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

#include <cstdlib>

namespace {

const QString sqliteDriverLibrary = QStringLiteral("libsqlite3odbc.so");
const QString postgresDriverLibrary = QStringLiteral("psqlodbcw.so");
const QString postgresDriverName = QStringLiteral("PostgreSQL Unicode");
const QString postgresUser = QStringLiteral("sysdba");
const QString postgresPassword = QStringLiteral("vobrintal");

// Tries the listed driver folders in order. When the library is in none of them, the bare name is
// returned for the driver manager to look up.
QString odbcLibraryPath(const QString &library)
{
    for (const QString &dir : {QStringLiteral("/usr/lib/x86_64-linux-gnu/odbc"),
                               QStringLiteral("/usr/lib/aarch64-linux-gnu/odbc"),
                               QStringLiteral("/usr/lib/odbc")}) {
        const QString path = dir + QLatin1Char('/') + library;
        if (QFile::exists(path))
            return path;
    }
    return library;
}

void appendToFile(const QString &path, const QString &text)
{
    QFile file(path);
    // Opening in append mode lets drivers and data sources be added section by section. Failing to
    // open ends the run with qFatal.
    if (!file.open(QIODevice::Append | QIODevice::Text))
        qFatal("cannot write %s", qPrintable(path));
    file.write(text.toUtf8());
}

// Returns 0 with *reason set when the variable is unset or the file cannot be opened. Content that
// is not a number also gives 0 through toInt, but leaves *reason unchanged.
int postgresPort(QString *reason)
{
    const QByteArray portFile = qgetenv("QM_PG_PORT_FILE");
    if (portFile.isEmpty()) {
        *reason = QStringLiteral("PostgreSQL test server not configured (QM_PG_PORT_FILE unset; "
                                 "run the tests through ctest)");
        return 0;
    }
    QFile file(QString::fromLocal8Bit(portFile));
    if (!file.open(QIODevice::ReadOnly)) {
        *reason = QStringLiteral("PostgreSQL test server is not running (no %1)").arg(file.fileName());
        return 0;
    }
    return QString::fromLatin1(file.readAll()).trimmed().toInt();
}

QString postgresConnectionString(int port, const QString &database)
{
    return QStringLiteral("DRIVER={%1};SERVER=127.0.0.1;PORT=%2;DATABASE=%3;UID=%4;PWD=%5")
        .arg(postgresDriverName)
        .arg(port)
        .arg(database, postgresUser, postgresPassword);
}

// Creates an empty database on the test server; false with a reason when that fails.
bool createPostgresDatabase(int port, const QString &database, QString *reason)
{
    // The database name in the connection name keeps admin connections apart. The QSqlDatabase
    // handle is scoped to the block so it is gone before removeDatabase runs, as Qt requires.
    const QString connectionName = QStringLiteral("qm_test_admin_") + database;
    bool created = false;
    {
        QSqlDatabase admin = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), connectionName);
        // Connects to the server's postgres database, because the new database does not exist yet.
        admin.setDatabaseName(postgresConnectionString(port, QStringLiteral("postgres")));
        if (!admin.open()) {
            *reason = QStringLiteral("cannot reach the PostgreSQL test server: ") +
                      admin.lastError().text();
        } else {
            QSqlQuery query(admin);
            created = query.exec(QStringLiteral("create database ") + database);
            if (!created)
                *reason = query.lastError().text();
            admin.close();
        }
    }
    QSqlDatabase::removeDatabase(connectionName);
    return created;
}

QString uniqueDatabaseName()
{
    // Takes 16 lowercase hex digits of a new UUID, with no braces or hyphens, so the name can be
    // used unquoted in create database.
    return QStringLiteral("qm_test_") +
           QUuid::createUuid().toString(QUuid::Id128).left(16).toLower();
}

// Holds the latest PostgreSQL failure reason, which every helper shares.
QString postgresUnavailable;

}  // namespace

OdbcTestEnvironment &OdbcTestEnvironment::instance()
{
    // A function-local static is built once, on the first call, with initialisation that is safe
    // across threads.
    static OdbcTestEnvironment environment;
    return environment;
}

OdbcTestEnvironment::OdbcTestEnvironment()
{
    if (!dir_.isValid())
        qFatal("cannot create the test environment folder");
    // Both files are only ever appended to, so any existing copies are removed first.
    QFile::remove(dir_.filePath(QStringLiteral("odbcinst.ini")));
    QFile::remove(dir_.filePath(QStringLiteral("odbc.ini")));
    QDir(dir_.path()).mkpath(QStringLiteral("settings"));
    writeDriver(QStringLiteral("SQLite3"), odbcLibraryPath(sqliteDriverLibrary));
    writeDriver(postgresDriverName, odbcLibraryPath(postgresDriverLibrary));
    // Appending empty text creates odbc.ini before any data source is added.
    appendToFile(dir_.filePath(QStringLiteral("odbc.ini")), QString());
    qputenv("ODBCSYSINI", QFile::encodeName(dir_.path()));
    qputenv("ODBCINI", QFile::encodeName(dir_.filePath(QStringLiteral("odbc.ini"))));
    qputenv("QUORVANTA_ROOT", QFile::encodeName(settingsRoot()));
}

QString OdbcTestEnvironment::directory() const
{
    return dir_.path();
}

QString OdbcTestEnvironment::settingsRoot() const
{
    return dir_.filePath(QStringLiteral("settings"));
}

void OdbcTestEnvironment::writeDriver(const QString &driverName, const QString &library)
{
    appendToFile(dir_.filePath(QStringLiteral("odbcinst.ini")),
                 QStringLiteral("[%1]\nDescription=%1\nDriver=%2\nThreading=2\n\n")
                     .arg(driverName, library));
}

void OdbcTestEnvironment::writeDataSource(const QString &name, const QString &body)
{
    appendToFile(dir_.filePath(QStringLiteral("odbc.ini")),
                 QStringLiteral("[%1]\n%2\n").arg(name, body));
}

QString OdbcTestEnvironment::addSqliteDataSource(const QString &name, const QString &databaseFile,
                                                 const QString &driverName)
{
    // Static, so each extra driver name is written to odbcinst.ini only once per process. SQLite3
    // is already written by the constructor.
    static QStringList registeredDrivers{QStringLiteral("SQLite3")};
    if (!registeredDrivers.contains(driverName)) {
        writeDriver(driverName, odbcLibraryPath(sqliteDriverLibrary));
        registeredDrivers << driverName;
    }
    // An empty databaseFile gives a fresh file in the folder. For example, name "main" gives
    // main-qm_test_ followed by 16 hex digits and ".db".
    const QString file = databaseFile.isEmpty()
                             ? dir_.filePath(name + QLatin1Char('-') + uniqueDatabaseName() +
                                             QStringLiteral(".db"))
                             : databaseFile;
    writeDataSource(name, QStringLiteral("Driver=%1\nDatabase=%2\nTimeout=5000\n")
                              .arg(driverName, file));
    return file;
}

bool OdbcTestEnvironment::addPostgresDataSource(const QString &name)
{
    const int port = postgresServerPort();
    // A zero port means the server is unavailable, with the reason already recorded.
    return port != 0 && addPostgresDataSourceThrough(name, port);
}

// The database is created through the server's own port, but connectionPort is written into the
// data source, so clients can reach it through a proxy.
bool OdbcTestEnvironment::addPostgresDataSourceThrough(const QString &name, int connectionPort)
{
    const int port = postgresServerPort();
    if (port == 0)
        return false;
    const QString database = uniqueDatabaseName();
    if (!createPostgresDatabase(port, database, &postgresUnavailable))
        return false;
    writeDataSource(name, QStringLiteral("Driver=%1\nServername=127.0.0.1\nPort=%2\nDatabase=%3\n")
                              .arg(postgresDriverName)
                              .arg(connectionPort)
                              .arg(database));
    return true;
}

int OdbcTestEnvironment::postgresServerPort() const
{
    return postgresPort(&postgresUnavailable);
}

QString OdbcTestEnvironment::postgresUnavailableReason() const
{
    return postgresUnavailable;
}

QProcessEnvironment OdbcTestEnvironment::processEnvironment() const
{
    // qputenv changes the process environment, so the system environment already carries the
    // variables set by the constructor.
    return QProcessEnvironment::systemEnvironment();
}
