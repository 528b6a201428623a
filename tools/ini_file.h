#pragma once

#include <QFileDevice>
#include <QList>
#include <QString>
#include <QStringList>

// The set-up's writes of settings and other text files: whole files replaced at once (a
// reader sees the old file or the new one, never half of one), with the permissions and group
// given set before the new file takes the name.
class IniFile
{
public:
    struct Setting
    {
        QString key;
        QString value;
    };

    // Who may read a file the set-up writes; by default as the process's umask leaves it.
    struct Access
    {
        QFileDevice::Permissions permissions;  // empty: the default
        QString group;                         // empty: the process's own
    };

    static void makePath(const QString &path);
    // Raises SetupError, in Spanish, when the system has no such group.
    static void requireGroup(const QString &group);
    // Raises SetupError when the file cannot be written, leaving any old one as it was.
    static void writeText(const QString &path, const QString &text, const Access &access = {});
    // Adds to the file's section the settings it lacks (creating the file when missing),
    // leaving the others as they are; the keys added.
    static QStringList addMissing(const QString &path, const QString &section,
                                  const QList<Setting> &settings, const Access &access = {});
    // Whether the existing file has exactly those permissions and that group.
    static bool hasAccess(const QString &path, const Access &access);
    // Gives the existing file those permissions and that group.
    static void setAccess(const QString &path, const Access &access);
    // The keys of the settings the file's section lacks.
    static QStringList missingKeys(const QString &path, const QString &section,
                                   const QList<Setting> &settings);
};
