/*
 * First n dot-separated parts of the program version; a negative n gives an empty string.
 */
#include "version_programa.h"

#include "program_info.h"

#include <QStringList>

QString version_programa(int n)
{
    return ProgramInfo::version().split(QLatin1Char('.')).mid(0, qMax(n, 0)).join(QLatin1Char('.'));
}
