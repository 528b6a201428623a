#pragma once

#include <QString>

// Where the installation keeps its settings. The environment variable QUORVANTA_ROOT moves all
// of them under one folder (the demo and the tests use it):
//   <root>/registry/current-user.ini, <root>/registry/local-machine.ini, <root>/system/
// Without it: the user's configuration folder for the registry, /etc/quorvanta for the system.
class SettingsLocation
{
public:
    static QString registryFile(bool currentUser);
    // The system configuration folder that holds the shared INI files of the installation.
    static QString systemDirectory();
};
