/*
 * Turns an optional root folder taken from the environment into the two registry files and the
 * system folder. Nothing is cached: each call reads the variable again, so changing it at run time
 * moves later reads and writes.
 */
#include "settings_location.h"

#include <QStandardPaths>

namespace {

QString settingsRoot()
{
    return qEnvironmentVariable("QUORVANTA_ROOT");
}

QString registryFolder()
{
    const QString root = settingsRoot();
    // A variable that is set but empty counts as unset.
    if (!root.isEmpty())
        return root + QStringLiteral("/registry");
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/Quorvanta/registry");
}

} // namespace

QString SettingsLocation::registryFile(bool currentUser)
{
    return registryFolder()
           + (currentUser ? QStringLiteral("/current-user.ini") : QStringLiteral("/local-machine.ini"));
}

QString SettingsLocation::systemDirectory()
{
    const QString root = settingsRoot();
    if (!root.isEmpty())
        return root + QStringLiteral("/system");
    return QStringLiteral("/etc/quorvanta");
}
