/*
 * The constructor runs the test script's "start" action on a temporary state folder. On failure it
 * keeps the script's output as the reason; on success it exports where the port file is. The
 * destructor runs "stop" only when the start succeeded.
 */
#include "postgres_server.h"

#include <QFile>
#include <QProcess>

PostgresServer::PostgresServer()
{
    QString output;
    if (!stateDir_.isValid() || !script(QStringLiteral("start"), &output)) {
        failure_ = QStringLiteral("PostgreSQL benchmarks skipped: no server could be started. ")
                   + output;
        return;
    }
    // This is reached only after a successful start.
    qputenv("QM_PG_PORT_FILE", QFile::encodeName(stateDir_.filePath(QStringLiteral("port"))));
}

PostgresServer::~PostgresServer()
{
    if (failure_.isEmpty())
        script(QStringLiteral("stop"), nullptr);
}

bool PostgresServer::script(const QString &action, QString *output)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral("bash"),
                  {QStringLiteral(QM_SOURCE_DIR "/scripts/pg-test-server.sh"), action,
                   stateDir_.path()});
    // 120000 ms is two minutes; a timeout, a crash or a nonzero exit code all count as failure.
    const bool done = process.waitForFinished(120000) && process.exitStatus() == QProcess::NormalExit
                      && process.exitCode() == 0;
    if (output)
        *output = QString::fromLocal8Bit(process.readAll()).trimmed();
    return done;
}
