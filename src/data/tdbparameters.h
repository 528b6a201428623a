#pragma once

#include "tdbaccess.h"

#include <QString>

struct TDBParameters
{
    QString Alias;     // ODBC data source name, or alias sent to the remote service
    QString Username;  // empty: "sysdba"
    QString Password;  // empty: the installation's database administrator password
    TDBAccess Tipo = BDFireDac;
    QString Server;
    QString Path;      // desktop database file; takes precedence over Alias
    bool UniDirectional = false;
};

// Filled by start-up and the security component before each Connect.
extern TDBParameters ParametrosConexion;
