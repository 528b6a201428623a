#pragma once

#include "tdbaccess.h"
#include "tdbparameters.h"

class TDBRequest;

#include <QDomDocument>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <memory>

// One open database. The ADO, dbExpress and FireDAC kinds all reach the ODBC data source named
// by the alias through the QODBC driver; each object has a client connection of its own. The
// remote kind posts each operation to the vendor's data service at Host.
class DBConn
{
public:
    DBConn();
    ~DBConn();
    DBConn(const DBConn &) = delete;
    DBConn &operator=(const DBConn &) = delete;

    // Never raises: false when the database cannot be opened (lastError() tells why). Empty
    // user and password in Parameters are replaced by the defaults, there and here.
    bool Connect(TDBParameters &Parameters, const QString &dbName);
    // Tables (and, for the FireDAC kind, views) of the database; other kinds leave l unchanged.
    void GetTableNames(QStringList &l) const;
    void DeConnect();
    bool IsConnected() const;

    // Transactions of the ODBC kinds whose driver has them; no effect for the others.
    // A failed commit or rollback raises EDatabaseError.
    void BeginTransaction();
    void EndTransaction();
    void RollbackTransaction();
    bool InTransaction() const { return inTransaction_; }

    // The client connection of the kind in use (invalid when none was opened).
    QSqlDatabase database() const { return db_; }
    // Why the last Connect failed; empty after a successful one.
    const QString &lastError() const { return lastError_; }

    const QString &_usuario() const { return Usuario; }

    // The request builder of the remote kind, created on first use.
    TDBRequest &Request();

    QString Name;       // the client's name: dbName, or "_" followed by the alias
    QString Usuario;
    QString Password;
    QString Alias;
    QString TipoMotor;  // "ACCESS", "INTERBASE", ..., "POSTGRESQL", "SQLITE" or empty
    int version = 0;
    TDBAccess tipo = BDFireDac;
    bool UniDirectional = false;
    QString Host;       // remote data service address
    QDomDocument Xml;   // the remote service's last connect answer

private:
    bool usesOdbc() const;
    bool openByKind(const TDBParameters &parameters);
    bool openOdbc(const TDBParameters &parameters);
    bool prepareSession();
    bool openRemote();
    bool fail(const QString &reason);
    void closeClient();
    void finishTransaction(bool commit);

    QString connectionName_;
    std::unique_ptr<TDBRequest> request_;
    QSqlDatabase db_;
    QString lastError_;
    bool inTransaction_ = false;
};
