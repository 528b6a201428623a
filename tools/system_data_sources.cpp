/*
 * Reads, compares and writes ODBC system data sources by running odbcinst as a child process and
 * parsing its text output. ensure asks state, which reads the source's current attributes and
 * compares them with the wanted ones, and it calls install only when they are missing or differ.
 * install first makes sure the system odbc.ini exists, then feeds odbcinst an ini section on its
 * standard input.
 */
#include "system_data_sources.h"

#include "server_admin_connection.h"
#include "setup_error.h"

#include <QFile>
#include <QProcess>

namespace {

constexpr int kOdbcinstMilliseconds = 15000;

struct Run
{
    bool ok = false;
    QByteArray output;
    QString error;
};

Run odbcinst(const QStringList &arguments, const QByteArray &input = {})
{
    QProcess process;
    process.start(QStringLiteral("odbcinst"), arguments);
    // When the executable cannot be started, this returns before anything is written to its input.
    if (!process.waitForStarted(kOdbcinstMilliseconds))
        return {false, {}, QStringLiteral("no se pudo ejecutar odbcinst (¿está instalado unixodbc?)")};
    process.write(input);
    process.closeWriteChannel();
    // After a timeout the process is killed, then waited for without a limit so that it is reaped.
    if (!process.waitForFinished(kOdbcinstMilliseconds)) {
        process.kill();
        process.waitForFinished();
        return {false, {}, QStringLiteral("odbcinst no terminó a tiempo")};
    }
    // A crash or a nonzero exit code counts as failure, and read then discards the output.
    const bool ok = process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    return {ok, process.readAllStandardOutput(),
            QString::fromLocal8Bit(process.readAllStandardError()).trimmed()};
}

// odbcinst adds data sources only to a system odbc.ini that exists.
void ensureSystemFile()
{
    // The result of this run is not checked: a failed run has no output, so the loop finds no path
    // and nothing is created.
    const Run run = odbcinst({QStringLiteral("-j")});
    for (const QString &line : QString::fromUtf8(run.output).split(u'\n')) {
        if (!line.startsWith(QLatin1String("SYSTEM DATA SOURCES:")))
            continue;
        QFile file(line.section(u':', 1).trimmed());
        // Opening for writing creates an empty file, which is enough for odbcinst to add sections
        // to it.
        if (!file.exists() && !file.open(QIODevice::WriteOnly))
            throw SetupError(QStringLiteral("No se pudo crear %1: %2")
                                 .arg(file.fileName(), file.errorString()));
    }
}

}  // namespace

QMap<QString, QString> SystemDataSources::PostgresSource::attributes() const
{
    return {{QStringLiteral("Driver"), QLatin1String(ServerAdminConnection::kDriver)},
            {QStringLiteral("Servername"), host},
            {QStringLiteral("Port"), QString::number(port)},
            {QStringLiteral("Database"), database}};
}

QMap<QString, QString> SystemDataSources::read(const QString &name)
{
    const Run run = odbcinst({QStringLiteral("-q"), QStringLiteral("-s"), QStringLiteral("-l"),
                              QStringLiteral("-n"), name});
    QMap<QString, QString> attributes;
    if (!run.ok)
        return attributes;
    for (const QString &line : QString::fromUtf8(run.output).split(u'\n')) {
        // equals > 0 skips lines without '=' and lines that begin with it, such as a "[name]"
        // section header.
        const qsizetype equals = line.indexOf(u'=');
        if (equals > 0)
            attributes.insert(line.left(equals).trimmed(), line.mid(equals + 1).trimmed());
    }
    return attributes;
}

SystemDataSources::State SystemDataSources::state(const PostgresSource &source)
{
    const QMap<QString, QString> current = read(source.name);
    // A failed query and a source with no attributes both count as Missing.
    if (current.isEmpty())
        return State::Missing;
    const QMap<QString, QString> wanted = source.attributes();
    // Only the wanted keys are compared, and they must match exactly, case included; extra keys in
    // the existing source never make it Different.
    for (auto it = wanted.cbegin(); it != wanted.cend(); ++it) {
        if (current.value(it.key()) != it.value())
            return State::Different;
    }
    return State::Same;
}

SystemDataSources::State SystemDataSources::ensure(const PostgresSource &source)
{
    const State before = state(source);
    if (before != State::Same)
        install(source);
    return before;
}

void SystemDataSources::install(const PostgresSource &source)
{
    ensureSystemFile();
    // For a source named N, the text is a "[N]" header followed by Database, Driver, Port and
    // Servername lines, in the map's key order.
    QByteArray text = '[' + source.name.toUtf8() + "]\n";
    const QMap<QString, QString> attributes = source.attributes();
    for (auto it = attributes.cbegin(); it != attributes.cend(); ++it)
        text += it.key().toUtf8() + '=' + it.value().toUtf8() + '\n';
    // "-r" makes odbcinst read the section from standard input, which is the text built above.
    const Run run = odbcinst({QStringLiteral("-i"), QStringLiteral("-s"), QStringLiteral("-l"),
                              QStringLiteral("-r")},
                             text);
    if (!run.ok)
        throw SetupError(QStringLiteral("No se pudo escribir el origen de datos ODBC %1: %2")
                             .arg(source.name, run.error));
}
