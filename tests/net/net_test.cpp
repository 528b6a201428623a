/*
 * Gives each test a private settings root: SetUp points the root environment variable at a fresh
 * temporary directory and creates the SettingsLocation system directory, and TearDown puts the
 * earlier value back. The program-wide HTTPS client proxy is reset on both sides, so no test
 * inherits another's.
 */
#include "net_test.h"

#include "settings_location.h"
#include "thttpsclientproxy.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>

namespace {

const char kRootVariable[] = "QUORVANTA_ROOT";

}  // namespace

void NetTest::SetUp()
{
    ASSERT_TRUE(root_.isValid());
    previousRoot_ = qgetenv(kRootVariable);
    qputenv(kRootVariable, root_.path().toLocal8Bit());
    QDir().mkpath(SettingsLocation::systemDirectory());
    HttpsClientProxy = THttpsClientProxy{};
}

void NetTest::TearDown()
{
    HttpsClientProxy = THttpsClientProxy{};
    qputenv(kRootVariable, previousRoot_);
}

void NetTest::setInstallationSetting(const QString &key, const QString &value) const
{
    QSettings settings(SettingsLocation::systemDirectory() + QStringLiteral("/cotizaciones.ini"),
                       QSettings::IniFormat);
    settings.setValue(QStringLiteral("Instalacion/") + key, value);
}

void NetTest::writeSystemFile(const QString &fileName, const QByteArray &contents) const
{
    QFile file(QDir(SettingsLocation::systemDirectory()).filePath(fileName));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(contents);
}

QString NetTest::temporaryPath(const QString &fileName) const
{
    return root_.filePath(fileName);
}

int NetTest::unusedPort()
{
    // Binding to port 0 lets the operating system pick a free port; the script prints it and
    // exits, closing the socket, so nothing listens there. A failed run reads as 0.
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import socket; s = socket.socket(); s.bind(('127.0.0.1', 0)); "
                                 "print(s.getsockname()[1])")});
    python.waitForFinished();
    return python.readAllStandardOutput().trimmed().toInt();
}
