/*
 * Starts a throwaway PostgreSQL server for one test and runs its client programs against it. The
 * constructor finds the newest server binaries under /usr/lib/postgresql and writes the superuser
 * password into the temporary folder. It then runs initdb and pg_ctl start on a free loopback
 * port, with the Unix socket also in that folder. port_ is set only when both commands succeed, so
 * running() says whether start-up worked and failure_ holds the first error. When the test runs as
 * root, the folder is handed to the postgres user and the server commands run through runuser.
 */
#include "scratch_postgres.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Limit for every server and client process, in milliseconds; waitForFinished returns false once
// it passes.
constexpr int kServerMilliseconds = 60000;

QString newestBinDir()
{
    // The entries are version folders; sorting by toInt makes "16" come after "9", where a string
    // sort would put "9" last.
    QStringList versions = QDir(QStringLiteral("/usr/lib/postgresql")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    std::sort(versions.begin(), versions.end(),
              [](const QString &a, const QString &b) { return a.toInt() < b.toInt(); });
    // An empty result makes the constructor record a failure and start nothing.
    return versions.isEmpty() ? QString()
                              : QStringLiteral("/usr/lib/postgresql/%1/bin").arg(versions.last());
}

// The folder handed to the postgres user when the test runs as root.
bool giveToServerUser(const QString &path)
{
    // A non-root test already owns the temporary folder, and the server commands run as that same
    // user.
    if (geteuid() != 0)
        return true;
    const passwd *user = getpwnam("postgres");
    // False when there is no postgres account or chown fails, and the constructor then stops.
    return user && chown(QFile::encodeName(path).constData(), user->pw_uid, user->pw_gid) == 0;
}

}  // namespace

// On every early return failure_ is set and port_ stays 0, so running() is false.
ScratchPostgres::ScratchPostgres() : binDir_(newestBinDir())
{
    if (binDir_.isEmpty()) {
        failure_ = QStringLiteral("PostgreSQL server binaries not found");
        return;
    }
    // initdb reads the superuser password from this file through --pwfile, one line ending in the
    // newline.
    const QString passwordFile = dir_.filePath(QStringLiteral("pw"));
    QFile file(passwordFile);
    file.open(QIODevice::WriteOnly);
    file.write(QByteArray(kSuperuserPassword) + '\n');
    file.close();
    // Both the folder and the file are handed over, because as root initdb runs as postgres and
    // must read pw and create db inside the folder.
    if (!giveToServerUser(dir_.path()) || !giveToServerUser(passwordFile)) {
        failure_ = QStringLiteral("cannot hand the server's folder to the postgres user");
        return;
    }
    const int port = unusedPort();
    const QString data = dir_.filePath(QStringLiteral("db"));
    // initdb sets scram-sha-256 for all connections, so clients must send the password. pg_ctl -w
    // returns only once the server accepts connections. Because || stops at the first failure,
    // pg_ctl never runs after a failed initdb, and either failure leaves its message in failure_.
    if (!serverCommand({binary(QStringLiteral("initdb")), QStringLiteral("-D"), data,
                        QStringLiteral("-U"), QStringLiteral("postgres"), QStringLiteral("-A"),
                        QStringLiteral("scram-sha-256"), QStringLiteral("--pwfile=") + passwordFile,
                        QStringLiteral("-E"), QStringLiteral("UTF8"), QStringLiteral("--no-locale")}) ||
        !serverCommand({binary(QStringLiteral("pg_ctl")), QStringLiteral("-D"), data,
                        QStringLiteral("-l"), dir_.filePath(QStringLiteral("server.log")),
                        QStringLiteral("-w"), QStringLiteral("-o"),
                        QStringLiteral("-p %1 -k %2 -c listen_addresses=127.0.0.1 -c fsync=off")
                            .arg(port)
                            .arg(dir_.path()),
                        QStringLiteral("start")}))
        return;
    // Reached only after both commands returned true.
    port_ = port;
}

int ScratchPostgres::unusedPort()
{
    // Binding to port 0 (sin_port is zeroed by the value-initialisation) lets the kernel pick a
    // free port, which getsockname reads back; 0 is returned if either call fails.
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    int port = 0;
    if (bind(probe, reinterpret_cast<sockaddr *>(&address), length) == 0 &&
        getsockname(probe, reinterpret_cast<sockaddr *>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    // Closed before returning so that the server can bind the same port.
    close(probe);
    return port;
}

ScratchPostgres::~ScratchPostgres()
{
    // dir_ is destroyed after this body, so the data folder still exists while pg_ctl stops the
    // server; immediate mode does not wait for connected clients.
    if (running())
        serverCommand({binary(QStringLiteral("pg_ctl")), QStringLiteral("-D"),
                       dir_.filePath(QStringLiteral("db")), QStringLiteral("-m"),
                       QStringLiteral("immediate"), QStringLiteral("-w"), QStringLiteral("stop")});
}

QString ScratchPostgres::binary(const QString &program) const
{
    return binDir_ + QLatin1Char('/') + program;
}

// True only when the process ends within the limit with exit code 0; otherwise failure_ gets the
// program path and its output.
bool ScratchPostgres::serverCommand(const QStringList &command)
{
    QProcess process;
    // Merged channels put stderr into the text that readAll copies into failure_.
    process.setProcessChannelMode(QProcess::MergedChannels);
    // PostgreSQL's server programs refuse to run as root, so a root test runs them as postgres
    // through runuser.
    if (geteuid() == 0)
        process.start(QStringLiteral("runuser"),
                      QStringList{QStringLiteral("-u"), QStringLiteral("postgres"), QStringLiteral("--")} + command);
    else
        process.start(command.first(), command.mid(1));
    if (process.waitForFinished(kServerMilliseconds) && process.exitCode() == 0)
        return true;
    failure_ = QStringLiteral("%1 failed: %2").arg(command.first(), QString::fromLocal8Bit(process.readAll()));
    return false;
}

// Runs as the test's own user, even as root, and authenticates by password over TCP. A failure is
// reported with EXPECT, so the caller still gets whatever output there was.
QByteArray ScratchPostgres::client(const QString &program, const QStringList &arguments) const
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PGPASSWORD"), QString::fromUtf8(kSuperuserPassword));
    environment.insert(QStringLiteral("PGUSER"), QStringLiteral("postgres"));
    process.setProcessEnvironment(environment);
    process.start(binary(program), QStringList{QStringLiteral("-h"), QStringLiteral("127.0.0.1"),
                                               QStringLiteral("-p"), QString::number(port_)} +
                                       arguments);
    const bool finished = process.waitForFinished(kServerMilliseconds);
    // Stderr is read apart from stdout, so the returned bytes hold only the program's output.
    EXPECT_TRUE(finished && process.exitCode() == 0)
        << program.toStdString() << ": " << process.readAllStandardError().toStdString();
    return process.readAllStandardOutput();
}

QString ScratchPostgres::query(const QString &database, const QString &sql) const
{
    // -X skips psqlrc and -A -t give bare values. ON_ERROR_STOP=1 makes psql exit non-zero on an
    // SQL error, which client turns into a test failure. trimmed drops the final newline, so
    // "select 1" returns "1".
    return QString::fromUtf8(client(QStringLiteral("psql"),
                                    {QStringLiteral("-X"), QStringLiteral("-A"), QStringLiteral("-t"),
                                     QStringLiteral("-v"), QStringLiteral("ON_ERROR_STOP=1"),
                                     QStringLiteral("-d"), database, QStringLiteral("-c"), sql}))
        .trimmed();
}
