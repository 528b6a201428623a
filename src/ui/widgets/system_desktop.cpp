#include "system_desktop.h"

#include "mail_draft.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace {

constexpr int kPrintTimeoutMs = 30000;
// The error number of a spooler that could not be run, or did not finish in time.
constexpr int kSpoolerNotRun = 127;
const QString kXdgEmail = QStringLiteral("xdg-email");

// Addresses go as mailto: addresses, so none can read as an option of xdg-email.
QString mailto(const MailDraft::Address &address)
{
    return QStringLiteral("mailto:") + QString::fromLatin1(QUrl::toPercentEncoding(address.email, "@"));
}

QStringList xdgEmailArguments(const MailDraft &draft)
{
    QStringList arguments{QStringLiteral("--utf8"), QStringLiteral("--subject"), draft.subject,
                          QStringLiteral("--body"), draft.body};
    for (const MailDraft::Address &address : draft.cc)
        arguments << QStringLiteral("--cc") << mailto(address);
    for (const MailDraft::Address &address : draft.bcc)
        arguments << QStringLiteral("--bcc") << mailto(address);
    for (const MailDraft::Attachment &attachment : draft.attachments)
        arguments << QStringLiteral("--attach") << QFileInfo(attachment.fileName).absoluteFilePath();
    for (const MailDraft::Address &address : draft.to)
        arguments << mailto(address);
    return arguments;
}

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

QStringList SystemDesktop::mailPrograms() const
{
    return QStandardPaths::findExecutable(kXdgEmail).isEmpty() ? QStringList{} : QStringList{kXdgEmail};
}

Desktop::Result SystemDesktop::composeMail(const QString &program, const MailDraft &draft)
{
    // The mail program stays open for the user, so it is not waited for.
    if (program != kXdgEmail || !QProcess::startDetached(kXdgEmail, xdgEmailArguments(draft)))
        return {false, kSpoolerNotRun};
    return {};
}
