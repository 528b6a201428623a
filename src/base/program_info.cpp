/*
 * Names the program from its executable's file and gives the version from QM_PROGRAM_VERSION.
 */
#include "program_info.h"

#include <QCoreApplication>
#include <QFileInfo>

QString ProgramInfo::fileBaseName()
{
    // Before the application object exists, the fixed name is returned.
    if (QCoreApplication::instance() == nullptr)
        return QStringLiteral("cotizaciones");
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

QString ProgramInfo::version()
{
    return QStringLiteral(QM_PROGRAM_VERSION);
}
