#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

const QString binaryDir = QStringLiteral(QM_BINARY_DIR);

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
        if (line.startsWith(QLatin1Char('#')) || equals <= 0)
            continue;
        QString value = line.mid(equals + 1);
        if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'')
            && value.back() == value.front())
            value = value.mid(1, value.size() - 2);
        environment.insert(line.left(equals), value);
    }
}

// The demo installation, made once per run of the benchmark; empty when it cannot be made.
QProcessEnvironment demoEnvironment()
{
    static QTemporaryDir dir;
    static QProcessEnvironment environment = [] {
        QProcessEnvironment result;
        const int made = QProcess::execute(binaryDir + QStringLiteral("/tools/qm-demo-setup"),
                                           {QStringLiteral("--dir"), dir.path(),
                                            QStringLiteral("--source"),
                                            QStringLiteral(QM_SOURCE_DIR)});
        if (made != 0)
            return result;
        result = QProcessEnvironment::systemEnvironment();
        readEnvironmentFile(dir.filePath(QStringLiteral("demo.env")), result);
        result.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        result.insert(QStringLiteral("QM_QUIT_AFTER_STARTUP"), QStringLiteral("1"));
        return result;
    }();
    return environment;
}

// The whole program run: process start, connections to the four demo databases, shared
// objects, main window, first turn of the event loop, exit.
void BM_StartupToEventLoop(benchmark::State &state)
{
    const QProcessEnvironment environment = demoEnvironment();
    if (environment.isEmpty()) {
        state.SkipWithError("the demo installation could not be made (tools/qm-demo-setup)");
        return;
    }
    for (auto _ : state) {
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(binaryDir + QStringLiteral("/src/app/cotizaciones"), QStringList());
        if (!program.waitForFinished(30000) || program.exitCode() != 0) {
            const QByteArray why = program.errorString().toUtf8() + '\n'
                                   + program.readAllStandardError();
            state.SkipWithError(why.constData());
            return;
        }
    }
}
BENCHMARK(BM_StartupToEventLoop)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
