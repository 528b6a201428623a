#pragma once

#include "desktop.h"

// The desktop of the workstation: files open in their default program, print through the
// system's print spooler (lp) and mail goes to the desktop's mail program through xdg-email.
class SystemDesktop : public Desktop
{
public:
    Result open(const QString &path) override;
    // Succeeds when lp accepted the file; its exit code is the error number otherwise.
    Result print(const QString &path) override;
    // "xdg-email" when the desktop has it.
    QStringList mailPrograms() const override;
    // Opens the message in the desktop's mail program; succeeds when xdg-email started.
    Result composeMail(const QString &program, const MailDraft &draft) override;
};
