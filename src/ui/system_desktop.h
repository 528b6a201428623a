#pragma once

#include "desktop.h"

// The desktop of the workstation: files open in their default program and print through the
// system's print spooler (lp).
class SystemDesktop : public Desktop
{
public:
    Result open(const QString &path) override;
    // Succeeds when lp accepted the file; its exit code is the error number otherwise.
    Result print(const QString &path) override;
};
