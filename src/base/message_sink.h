#pragma once

#include <QString>
#include <QStringList>

// Where the program's message boxes go: the real boxes in the program, a recorder in tests.
class MessageSink
{
public:
    virtual ~MessageSink() = default;
    virtual void showError(const QString &text) = 0;
    virtual void showInformation(const QString &text) = 0;
    // True only when the user answers OK.
    virtual bool askConfirmation(const QString &text) = 0;
    // The position of the choice the user took; -1 when the box was closed without one.
    virtual int askChoice(const QString &text, const QStringList &choices) = 0;
};
