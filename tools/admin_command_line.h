#pragma once

#include "installation_target.h"

#include <QCommandLineParser>
#include <QString>

class QCoreApplication;

// The command line of cotizaciones-admin: the installation's server, databases and files, and
// what to do (set up, --check, or "puesto" for a workstation). Passwords are never options:
// each comes from a file named by an option, from an environment variable or from the terminal.
class AdminCommandLine
{
public:
    AdminCommandLine();

    // The target described by the arguments; raises SetupError, in Spanish, when one of them is
    // not acceptable (an unknown subcommand, a database name that is not a plain identifier).
    InstallationTarget parse(const QCoreApplication &app);

    QString helpText() const { return parser_.helpText(); }

private:
    QString value(const char *name) const;

    QCommandLineParser parser_;
};
