#pragma once

#include "installation_finding.h"
#include "installation_target.h"

#include <QList>
#include <QString>

class ServerAdminConnection;

// Reads, without changing anything, which parts of an installation are there: the program's
// login, the databases, the system data sources, the tables of each layout and the columns the
// program's upgrade adds, the security and its administrator, the settings.
class InstallationState
{
public:
    InstallationState(const InstallationTarget &target, QString dataDir,
                           QString serverPassword);

    // One finding per part, in the order the set-up makes them. Raises SetupError.
    QList<InstallationFinding> read(ServerAdminConnection &server) const;

private:
    InstallationFinding database(ServerAdminConnection &server, const InstallationTarget::Database &db) const;
    InstallationFinding dataSource(const InstallationTarget::Database &db) const;
    InstallationFinding layout(const InstallationTarget::Database &db, bool exists) const;
    QList<InstallationFinding> security(bool exists) const;
    InstallationFinding settings(const QString &path, const QString &section,
                                 const QStringList &keys) const;

    const InstallationTarget &target_;
    QString dataDir_;
    QString serverPassword_;
};
