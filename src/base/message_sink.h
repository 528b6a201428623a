#pragma once

#include <QString>

// Where the program's message boxes go: the real boxes in the program, a recorder in tests.
class MessageSink
{
public:
    virtual ~MessageSink() = default;
    virtual void showError(const QString &text) = 0;
    virtual void showInformation(const QString &text) = 0;
    // True only when the user answers OK.
    virtual bool askConfirmation(const QString &text) = 0;
};
