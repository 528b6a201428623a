/*
 * Records each desktop request in order and answers from a per-action failure table. Construction
 * installs the recorder and destruction reinstalls the desktop that was there before, so recorders
 * nest when they are destroyed in reverse order.
 */
#include "recording_desktop.h"

#include "desktop_actions.h"

RecordingDesktop::RecordingDesktop() : previous_(set_desktop(this)) {}

RecordingDesktop::~RecordingDesktop()
{
    set_desktop(previous_);
}

Desktop::Result RecordingDesktop::open(const QString &path)
{
    return record(Action::Open, path);
}

Desktop::Result RecordingDesktop::print(const QString &path)
{
    return record(Action::Print, path);
}

Desktop::Result RecordingDesktop::composeMail(const QString &program, const MailDraft &draft)
{
    // The draft is kept apart, and the request records only the mail program where a path would
    // go.
    drafts_.append(draft);
    return record(Action::Mail, program);
}

void RecordingDesktop::failWith(Action action, int error)
{
    failures_.insert(action, error);
}

QStringList RecordingDesktop::paths(Action action) const
{
    QStringList result;
    for (const Request &request : requests_) {
        if (request.action == action)
            result << request.path;
    }
    return result;
}

Desktop::Result RecordingDesktop::record(Action action, const QString &path)
{
    requests_.append({action, path});
    const auto failure = failures_.constFind(action);
    if (failure == failures_.constEnd())
        return {};
    return {false, failure.value()};
}
