/*
 * Records each message box with its kind and answers questions from queues filled beforehand by
 * prepareAnswer and prepareChoice, taking one answer per question in order. It installs itself for
 * its lifetime and then restores the previous sink.
 */
#include "recording_message_sink.h"

#include "mensajes.h"

RecordingMessageSink::RecordingMessageSink() : previous_(set_message_sink(this)) {}

RecordingMessageSink::~RecordingMessageSink()
{
    set_message_sink(previous_);
}

void RecordingMessageSink::showError(const QString &text)
{
    messages_.append({Kind::Error, text});
}

void RecordingMessageSink::showInformation(const QString &text)
{
    messages_.append({Kind::Information, text});
}

bool RecordingMessageSink::askConfirmation(const QString &text)
{
    messages_.append({Kind::Question, text});
    // An empty queue answers No, as when no sink is installed.
    return !answers_.isEmpty() && answers_.dequeue();
}

int RecordingMessageSink::askChoice(const QString &text, const QStringList &)
{
    messages_.append({Kind::Question, text});
    // Confirmations and choices draw on separate queues, so the answer order is kept separately
    // for each kind of question.
    return choices_.isEmpty() ? -1 : choices_.dequeue();
}

void RecordingMessageSink::prepareChoice(int choice)
{
    choices_.enqueue(choice);
}

void RecordingMessageSink::prepareAnswer(bool ok)
{
    answers_.enqueue(ok);
}

QStringList RecordingMessageSink::texts(Kind kind) const
{
    QStringList result;
    for (const Message &message : messages_) {
        if (message.kind == kind)
            result << message.text;
    }
    return result;
}

void RecordingMessageSink::clear()
{
    messages_.clear();
    answers_.clear();
    choices_.clear();
}
