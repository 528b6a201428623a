#pragma once

#include <QString>

// Names of databases and roles given on the command line: a letter, then letters, digits or
// '_', lower case, 63 characters at most, so that they are the same quoted or not.
class DatabaseName
{
public:
    static bool isValid(const QString &name);
    // The name itself; raises SetupError, in Spanish, when it is not valid.
    static QString validated(const QString &name);
};
