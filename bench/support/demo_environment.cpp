/*
 * Builds the demo environment once per process. It runs the setup tool into a temporary folder,
 * then lays the folder's demo.env file over the system environment. Finally it forces offscreen
 * windows and quitting after startup.
 */
#include "demo_environment.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// "NAME=value" or "export NAME='value'" lines of the demo's environment file.
void readEnvironmentFile(const QString &path, QProcessEnvironment &environment)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    while (!file.atEnd()) {
        QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith(QLatin1String("export ")))
            line = line.mid(7).trimmed();
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        // equals <= 0 skips lines with no '=' and lines that begin with one, such as "=x".
        if (line.startsWith(QLatin1Char('#')) || equals <= 0)
            continue;
        QString value = line.mid(equals + 1);
        // Quotes are stripped only when the same quote character opens and closes the value: 'abc'
        // becomes abc, while "abc' is kept as it is.
        if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'')
            && value.back() == value.front())
            value = value.mid(1, value.size() - 2);
        environment.insert(line.left(equals), value);
    }
}

}  // namespace

QProcessEnvironment demoEnvironment()
{
    // The folder is static so the demo's files stay in place until the process exits.
    static QTemporaryDir dir;
    static QProcessEnvironment environment = [] {
        QProcessEnvironment result;
        const int made = QProcess::execute(QStringLiteral(QM_BINARY_DIR "/tools/qm-demo-setup"),
                                           {QStringLiteral("--dir"), dir.path(),
                                            QStringLiteral("--source"),
                                            QStringLiteral(QM_SOURCE_DIR)});
        // If setup fails, the result stays empty, and that empty environment is what every later
        // call gets.
        if (made != 0)
            return result;
        result = QProcessEnvironment::systemEnvironment();
        readEnvironmentFile(dir.filePath(QStringLiteral("demo.env")), result);
        // These two are inserted after the file is read, so they win over any value the file sets.
        result.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        result.insert(QStringLiteral("QM_QUIT_AFTER_STARTUP"), QStringLiteral("1"));
        return result;
    }();
    return environment;
}
