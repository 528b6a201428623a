#pragma once

#include "message_sink.h"

// The program's message boxes, modal over the active window.
class QtMessageSink : public MessageSink
{
public:
    void showError(const QString &text) override;
    void showInformation(const QString &text) override;
    // A box with the buttons OK and No; true only for OK.
    bool askConfirmation(const QString &text) override;
    // A box with one button per choice, the first the default.
    int askChoice(const QString &text, const QStringList &choices) override;
};
