#include "system_desktop.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

namespace {

constexpr int kPrintTimeoutMs = 30000;
// The error number of a spooler that could not be run, or did not finish in time.
constexpr int kSpoolerNotRun = 127;

} // namespace

Desktop::Result SystemDesktop::open(const QString &path)
{
    if (QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath())))
        return {};
    return {false, 0};
}

Desktop::Result SystemDesktop::print(const QString &path)
{
    QProcess spooler;
    // An absolute path never reads as an option of lp.
    spooler.start(QStringLiteral("lp"), {QFileInfo(path).absoluteFilePath()});
    if (!spooler.waitForFinished(kPrintTimeoutMs) || spooler.exitStatus() != QProcess::NormalExit) {
        spooler.kill();
        spooler.waitForFinished();
        return {false, kSpoolerNotRun};
    }
    if (spooler.exitCode() != 0)
        return {false, spooler.exitCode()};
    return {};
}
