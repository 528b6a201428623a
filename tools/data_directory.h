#pragma once

#include <QString>

// The folder holding db/ (layouts and the security definition): the one given; else
// QM_SOURCE_DIR; else the installed ../share/cotizaciones beside the executable (also in a
// package unpacked elsewhere); else the source tree the tool was built from.
class DataDirectory
{
public:
    // Raises SetupError, in Spanish, when the folder found has no db/security.xml.
    static QString locate(const QString &given);
};
