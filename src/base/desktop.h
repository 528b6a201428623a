#pragma once

#include <QString>

// The desktop's actions on a file: the real desktop in the program, a recorder in tests.
class Desktop
{
public:
    // Whether an action succeeded and, when it did not, the error number it reported.
    struct Result
    {
        bool succeeded = true;
        int error = 0;
    };

    virtual ~Desktop() = default;
    // Opens the file with the desktop's default program for its kind.
    virtual Result open(const QString &path) = 0;
    // Sends the file to the printer.
    virtual Result print(const QString &path) = 0;
};
