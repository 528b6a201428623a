#pragma once

#include <QString>
#include <QStringList>

// One unattended run of the program (messages to the log, it quits once its event loop turns)
// in the test's ODBC environment, from an empty working folder.
struct ProgramRun
{
    int exitCode = -1;
    QString log;
};

ProgramRun runProgram(const QStringList &arguments);
