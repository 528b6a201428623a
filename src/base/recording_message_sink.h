#pragma once

#include "message_sink.h"

#include <QList>
#include <QQueue>
#include <QString>
#include <QStringList>

// A message sink that keeps every message a user would have seen and answers questions from
// prepared answers (No when none is left). It installs itself while it lives and then puts the
// previous sink back.
class RecordingMessageSink : public MessageSink
{
public:
    enum class Kind { Error, Information, Question };

    struct Message
    {
        Kind kind;
        QString text;
        friend bool operator==(const Message &, const Message &) = default;
    };

    RecordingMessageSink();
    ~RecordingMessageSink() override;
    RecordingMessageSink(const RecordingMessageSink &) = delete;
    RecordingMessageSink &operator=(const RecordingMessageSink &) = delete;

    void showError(const QString &text) override;
    void showInformation(const QString &text) override;
    bool askConfirmation(const QString &text) override;
    // Recorded as a question; answered with the next prepared choice (-1 when none).
    int askChoice(const QString &text, const QStringList &choices) override;

    // The answer to the next question not yet asked (true = OK).
    void prepareAnswer(bool ok);
    // The choice taken at the next choice asked.
    void prepareChoice(int choice);

    const QList<Message> &messages() const { return messages_; }
    // The texts of one kind of message, in the order they were shown.
    QStringList texts(Kind kind) const;
    void clear();

private:
    MessageSink *previous_;
    QList<Message> messages_;
    QQueue<bool> answers_;
    QQueue<int> choices_;
};
