#pragma once

#include "desktop.h"
#include "mail_draft.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// A desktop that keeps every action asked of it instead of carrying it out, and succeeds unless
// told to fail. It installs itself while it lives and then puts the previous desktop back.
class RecordingDesktop : public Desktop
{
public:
    enum class Action { Open, Print, Mail };

    struct Request
    {
        Action action;
        QString path;  // for Mail: the mail program
        friend bool operator==(const Request &, const Request &) = default;
    };

    RecordingDesktop();
    ~RecordingDesktop() override;
    RecordingDesktop(const RecordingDesktop &) = delete;
    RecordingDesktop &operator=(const RecordingDesktop &) = delete;

    Result open(const QString &path) override;
    Result print(const QString &path) override;
    QStringList mailPrograms() const override { return mailPrograms_; }
    Result composeMail(const QString &program, const MailDraft &draft) override;

    void setMailPrograms(const QStringList &programs) { mailPrograms_ = programs; }
    // The messages handed to mail programs, in the order they were.
    const QList<MailDraft> &drafts() const { return drafts_; }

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
    QStringList mailPrograms_;
    QList<MailDraft> drafts_;
};
