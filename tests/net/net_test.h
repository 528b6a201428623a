#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Each test gets its own settings root (registry stand-in, system folder), so registry values
// and installation settings of one test never reach another; the program-wide proxy is cleared.
class NetTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    void setInstallationSetting(const QString &key, const QString &value) const;
    // A file in the system folder of the installation.
    void writeSystemFile(const QString &fileName, const QByteArray &contents) const;
    QString temporaryPath(const QString &fileName) const;

    // A TCP port of 127.0.0.1 that nothing listens on.
    static int unusedPort();

private:
    QTemporaryDir root_;
    QByteArray previousRoot_;
};
