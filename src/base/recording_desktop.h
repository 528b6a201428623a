#pragma once

#include "desktop.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// A desktop that keeps every action asked of it instead of carrying it out, and succeeds unless
// told to fail. It installs itself while it lives and then puts the previous desktop back.
class RecordingDesktop : public Desktop
{
public:
    enum class Action { Open, Print };

    struct Request
    {
        Action action;
        QString path;
        friend bool operator==(const Request &, const Request &) = default;
    };

    RecordingDesktop();
    ~RecordingDesktop() override;
    RecordingDesktop(const RecordingDesktop &) = delete;
    RecordingDesktop &operator=(const RecordingDesktop &) = delete;

    Result open(const QString &path) override;
    Result print(const QString &path) override;

    // From now on every request of that action fails with the given error number.
    void failWith(Action action, int error);

    const QList<Request> &requests() const { return requests_; }
    // The paths of one action's requests, in the order they were asked.
    QStringList paths(Action action) const;

private:
    Result record(Action action, const QString &path);

    Desktop *previous_;
    QList<Request> requests_;
    QMap<Action, int> failures_;
};
