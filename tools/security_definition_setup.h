#pragma once

#include <QString>

class DBConn;

// Loads a program's security definition (db/security.xml of the source tree by default) into a
// security database: its tasks, components and links, replaced as the program-properties window
// replaces them, and the initial grants of the groups it names, of which only the missing ones
// are added. Loading the same definition again changes nothing.
class SecurityDefinitionSetup
{
public:
    static QString defaultPath(const QString &sourceDir);

    // One line saying what was loaded, empty when the database held the definition and every
    // grant already (then nothing is written). Raises SetupError, with nothing changed, when the
    // file cannot be read, is not a valid definition or has no part for the program.
    static QString load(DBConn &db, const QString &path, int program);
};
