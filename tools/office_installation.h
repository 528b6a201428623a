#pragma once

#include "installation_finding.h"
#include "installation_target.h"

#include <QList>
#include <QString>

class ServerAdminConnection;
class QTextStream;

// The office's shared installation on a PostgreSQL server: check() reports the parts that are
// missing or out of date; setUp() adds them (never dropping or rewriting data) and says, one line
// per part, whether it was created, updated or there already. Nothing is changed when the
// server cannot be reached or refuses the login. Failures raise SetupError, in Spanish.
class OfficeInstallation
{
public:
    OfficeInstallation(InstallationTarget target, QString dataDir);

    // True when the installation is complete.
    bool check(QTextStream &out);
    void setUp(QTextStream &out);

private:
    QString serverPassword() const;
    QString programPassword(bool loginExists, const QString &serverPassword) const;
    QString administratorPassword() const;
    void createServerParts(ServerAdminConnection &server, const QString &serverPassword,
                           const QList<InstallationFinding> &before,
                           const QString &programPassword);
    void writeDataSources();
    QString prepareDatabases(const QString &programPassword, bool administratorMissing,
                             const QString &administratorPassword);
    void writeSettings(const QString &programPassword);
    static void report(QTextStream &out, const QList<InstallationFinding> &before,
                       const QList<InstallationFinding> &after);

    InstallationTarget target_;
    QString dataDir_;
};
