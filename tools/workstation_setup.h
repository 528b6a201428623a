#pragma once

#include "installation_target.h"

class QTextStream;

// One workstation of an existing installation: its system data sources for the installation's
// databases, then a check that each connects with the installation's settings (which the
// administrator copies from the server's /etc/quorvanta) and that the program starts and
// reaches its event loop within the time given. Failures raise SetupError, in Spanish.
class WorkstationSetup
{
public:
    explicit WorkstationSetup(InstallationTarget target);

    void run(QTextStream &out);

private:
    void requireSettings() const;
    void writeDataSources(QTextStream &out);
    void checkConnections(QTextStream &out);
    void checkProgramStarts(QTextStream &out);

    InstallationTarget target_;
};
