#pragma once

#include "tdbaccess.h"
#include "tdbparameters.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// One open database, reached through the ODBC data source named by its alias.
class DBConn
{
public:
    DBConn();
    ~DBConn();
    DBConn(const DBConn &) = delete;
    DBConn &operator=(const DBConn &) = delete;

    // Never raises: false when the database cannot be opened.
    bool Connect(TDBParameters &Parameters, const QString &dbName);
    void GetTableNames(QStringList &l) const;
    void DeConnect();
    bool IsConnected() const;

    // Transactions of the kinds whose driver has them; no effect for the others.
    void BeginTransaction();
    void EndTransaction();
    void RollbackTransaction();

    // The client connection of the kind in use (invalid when none is open).
    QSqlDatabase database() const;

    const QString &_usuario() const { return Usuario; }

    QString Usuario;
    QString Password;
    QString Alias;
    QString TipoMotor;  // "ACCESS", "INTERBASE", ..., "POSTGRESQL", "SQLITE" or empty
    int version = 0;
    TDBAccess tipo = BDFireDac;
    bool UniDirectional = false;
    QString Host;       // remote data service address

private:
    QString connectionName_;
};
