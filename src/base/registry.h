#pragma once

#include <QString>

// The per-user and per-machine settings tree (keys with backslash paths holding string values).
// On this platform it is kept in INI files under the settings root (see SettingsLocation).
class Registry
{
public:
    enum class Hive { CurrentUser, LocalMachine };

    static bool keyExists(Hive hive, const QString &keyPath);
    static bool valueExists(Hive hive, const QString &keyPath, const QString &name);
    // Empty when the key or the value is missing.
    static QString readString(Hive hive, const QString &keyPath, const QString &name);
    // Creates the key when missing. The hive's file is kept readable by its user alone.
    static void writeString(Hive hive, const QString &keyPath, const QString &name,
                            const QString &value);
};
