#pragma once

#include "tprogram.h"

#include <QString>

class DBConn;

// The security of an installation, in its quotation database (the switch names that same data
// source as the security database): the switch on, the security tables at the current level,
// the program registered at the path it runs from, and the administrator. Each part is added
// only when missing.
class SecurityInstallation
{
public:
    SecurityInstallation(DBConn &db, QString alias);

    // The program as registered.
    TProgram prepare(const QString &programPath);
    // Stores the administrator's ("admin") password in the current form.
    void setAdministratorPassword(const QString &password);

private:
    DBConn &db_;
    QString alias_;
};
