#include "private_temp_dir.h"
#include "system_desktop.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A folder standing for PATH while the test runs, where a test can place its own spooler.
class SystemDesktopTest : public testing::Test
{
protected:
    void SetUp() override
    {
        previousPath_ = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(bin_.path()));
    }

    void TearDown() override { qputenv("PATH", previousPath_); }

    // An lp that writes each of its arguments on a line of a file and exits with the code.
    QString installSpooler(int exitCode)
    {
        const QString record = work_.filePath(QStringLiteral("arguments"));
        const QString lp = bin_.filePath(QStringLiteral("lp"));
        PrivateTempDir::write(lp, QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" > '%1'\nexit %2\n")
                                      .arg(record)
                                      .arg(exitCode)
                                      .toUtf8());
        QFile(lp).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return record;
    }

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
    EXPECT_EQ(result.error, 127);
}

} // namespace
