#pragma once

#include <QString>
#include <QStringList>

struct MailDraft;

// The desktop's actions on a file and its mail programs: the real desktop in the program, a
// recorder in tests.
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
    // The names of the workstation's mail programs; none unless the desktop knows them.
    virtual QStringList mailPrograms() const { return {}; }
    // Opens a new message in the named mail program for the user to send; fails unless the
    // desktop can drive mail programs.
    virtual Result composeMail(const QString &program, const MailDraft &draft);
};
