/*
 * Times whole runs of the program, one per iteration, as wall-clock milliseconds. The demo
 * installation's environment is built once before the loop and handed to every started process; if
 * it comes back empty, the benchmark is skipped. A run that is not finished within 30 s, or that
 * exits with a nonzero code, ends the benchmark with the process error and the program's standard
 * error as the reason. main creates the QCoreApplication before Google Benchmark reads its flags.
 */
#include "demo_environment.h"

#include <QCoreApplication>
#include <QProcess>

#include <benchmark/benchmark.h>

namespace {

const QString binaryDir = QStringLiteral(QM_BINARY_DIR);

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
        // Both a timeout and a failed exit stop the benchmark rather than skipping one iteration,
        // so no time from a broken run is reported.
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
