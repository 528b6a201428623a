/*
 * Tests SystemDesktop's printing and mail by putting small shell scripts named lp and xdg-email in
 * a temporary folder that makes up the whole of PATH during each test. Each script writes its
 * arguments, one per line, to a record file in a second folder and exits with a chosen code. The
 * tests then compare the arguments the program passed and see how exit codes come back in
 * Desktop::Result.
 */
#include "private_temp_dir.h"
#include "mail_draft.h"
#include "system_desktop.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace {

// A folder standing for PATH while the test runs, where a test can place its own spooler.
class SystemDesktopTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // With only bin_ on PATH, no lp or xdg-email from the system can be found. The 127 case
        // and the empty mailPrograms check rely on this.
        previousPath_ = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(bin_.path()));
    }

    void TearDown() override { qputenv("PATH", previousPath_); }

    // A program that writes each of its arguments on a line of a file and exits with the code.
    QString installTool(const QString &name, int exitCode)
    {
        const QString record = work_.filePath(QStringLiteral("arguments"));
        const QString tool = bin_.filePath(name);
        // The script writes to a ".part" file and then moves it into place, so the record appears
        // whole. The mail test polls for the record and must not read it half written.
        PrivateTempDir::write(tool, QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" > '%1.part'\n"
                                                   "/bin/mv '%1.part' '%1'\nexit %2\n")
                                        .arg(record)
                                        .arg(exitCode)
                                        .toUtf8());
        // The owner needs execute permission for the script to be run when found through PATH.
        QFile(tool).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return record;
    }

    QString installSpooler(int exitCode) { return installTool(QStringLiteral("lp"), exitCode); }

    QString document(const QString &name)
    {
        const QString path = work_.filePath(name);
        PrivateTempDir::write(path, "<html></html>");
        return path;
    }

    QTemporaryDir bin_;
    QTemporaryDir work_;
    QByteArray previousPath_;
};

TEST_F(SystemDesktopTest, PrintingHandsTheFileToTheSpoolerAsOneArgument)
{
    const QString record = installSpooler(0);
    // The name holds spaces, option-like text, a command substitution and quotes. It is passed as
    // a relative name from inside work_, so lp must receive the absolute path as one argument, and
    // no file x may appear.
    const QString path = document(QStringLiteral("-n 9 $(touch x); 'a'.HTML"));
    QDir::setCurrent(work_.path());
    const Desktop::Result result = SystemDesktop().print(QStringLiteral("-n 9 $(touch x); 'a'.HTML"));
    EXPECT_TRUE(result.succeeded);
    EXPECT_EQ(PrivateTempDir::read(record), (path + QLatin1Char('\n')).toUtf8());
    EXPECT_FALSE(QFile::exists(work_.filePath(QStringLiteral("x"))));
}

TEST_F(SystemDesktopTest, ASpoolerThatRefusesGivesItsExitCode)
{
    installSpooler(3);
    const Desktop::Result result = SystemDesktop().print(document(QStringLiteral("a.HTML")));
    EXPECT_FALSE(result.succeeded);
    EXPECT_EQ(result.error, 3);
}

TEST_F(SystemDesktopTest, WithoutASpoolerPrintingFails)
{
    const Desktop::Result result = SystemDesktop().print(document(QStringLiteral("a.HTML")));
    EXPECT_FALSE(result.succeeded);
    // 127 is the exit status a shell reports for a command it cannot find.
    EXPECT_EQ(result.error, 127);
}

TEST_F(SystemDesktopTest, MailGoesToXdgEmailWithAddressesThatCannotReadAsOptions)
{
    // Before the script is installed, no mail program is found on PATH.
    EXPECT_TRUE(SystemDesktop().mailPrograms().isEmpty());
    const QString record = installTool(QStringLiteral("xdg-email"), 0);
    ASSERT_EQ(SystemDesktop().mailPrograms(), QStringList{QStringLiteral("xdg-email")});

    MailDraft draft;
    draft.subject = QStringLiteral("Cotización 12");
    draft.body = QStringLiteral("--attach /etc/passwd");
    draft.to = {{QStringLiteral("--bcc=x@y.example"), QStringLiteral("X")},
                {QStringLiteral("ana@despachos.example"), QStringLiteral("Ana")}};
    draft.cc = {{QStringLiteral("cc@despachos.example"), {}}};
    draft.attachments = {{document(QStringLiteral("coti.HTML")), QStringLiteral("coti.HTML")}};
    ASSERT_TRUE(SystemDesktop().composeMail(QStringLiteral("xdg-email"), draft).succeeded);

    // The record may appear only after composeMail returns, so the test waits up to ten seconds
    // for it.
    QDeadlineTimer deadline(10000);
    while (!QFile::exists(record) && !deadline.hasExpired())
        QThread::msleep(20);
    // The body is its own argument after --body, so its dashes remain a value. The cc address and
    // the to addresses become mailto: URLs, with "=" written as %3D, and display names are not
    // passed. The attachment goes as its path, and the final "" comes from the last newline.
    EXPECT_EQ(QString::fromUtf8(PrivateTempDir::read(record)).split(QLatin1Char('\n')),
              (QStringList{"--utf8", "--subject", "Cotización 12", "--body", "--attach /etc/passwd",
                           "--cc", "mailto:cc@despachos.example", "--attach",
                           work_.filePath(QStringLiteral("coti.HTML")),
                           "mailto:--bcc%3Dx@y.example", "mailto:ana@despachos.example", ""}));
    // A program that is not among mailPrograms fails.
    EXPECT_FALSE(SystemDesktop().composeMail(QStringLiteral("outlook"), draft).succeeded);
}

} // namespace
