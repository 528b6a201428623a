#pragma once

#include <QString>

// One part of an installation as found on the server and in the files.
struct InstallationFinding
{
    enum class State
    {
        Complete,
        Missing,
        Outdated,
    };

    QString part;  // "Base de datos cotizaciones (COTI)", ...
    State state = State::Complete;
    QString detail;
};
