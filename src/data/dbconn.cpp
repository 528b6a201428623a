/*
 * Opens and holds one database connection of the kind TDBParameters names. The ODBC kinds get a
 * QODBC connection under a name unique to this object, so several objects can be open at once. The
 * remote kind sends a connect request through a TDBRequest, created on first use, and reads the
 * service's XML answer. Connect records the parameters, openByKind chooses the path, and
 * lastError_ keeps the reason for any failure. inTransaction_ tracks transactions, and closing the
 * client clears it.
 */
#include "dbconn.h"

#include "edatabaseerror.h"
#include "installation_settings.h"
#include "odbc_data_sources.h"
#include "remote_answer.h"
#include "tdbrequest.h"
#include "texto_error_base_datos.h"
#include "tipo_motor.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>

#include <atomic>
#include <exception>

namespace {

const QString kDefaultUser = QStringLiteral("sysdba");

// Qt connection names must be unique within the process; the atomic counter gives qm_dbconn_1,
// qm_dbconn_2 and so on, even when objects are made on several threads.
QString uniqueConnectionName()
{
    static std::atomic<int> serial{0};
    return QStringLiteral("qm_dbconn_%1").arg(++serial);
}

// A value of an ODBC connection string; braced when it could otherwise end the attribute early
// or start a new one.
QString odbcAttributeValue(const QString &value)
{
    // For example, pa;ss becomes {pa;ss}, and a}b becomes {a}}b}. A value with leading or trailing
    // spaces is braced too, so the spaces are kept.
    const bool needsBraces = value.contains(QLatin1Char(';')) || value.contains(QLatin1Char('{')) ||
                             value.contains(QLatin1Char('}')) || value != value.trimmed();
    if (!needsBraces)
        return value;
    QString escaped = value;
    escaped.replace(QLatin1Char('}'), QStringLiteral("}}"));
    return QLatin1Char('{') + escaped + QLatin1Char('}');
}

}  // namespace

DBConn::DBConn()
    : Host(InstallationSettings::vendorWebServer() + QStringLiteral("/ws/wsdata.exe")),
      connectionName_(uniqueConnectionName())
{
}

// The QSqlDatabase copy is released before removeDatabase, which otherwise warns that the
// connection is still in use.
DBConn::~DBConn()
{
    closeClient();
    if (db_.isValid()) {
        db_ = QSqlDatabase();
        QSqlDatabase::removeDatabase(connectionName_);
    }
}

bool DBConn::Connect(TDBParameters &Parameters, const QString &dbName)
{
    tipo = Parameters.Tipo;
    // Paradox is named directly. For any other kind, the engine comes from the description of the
    // ODBC driver behind the upper-cased alias.
    TipoMotor = tipo == BDParadox ? QStringLiteral("PARADOX")
                                  : tipo_motor_de_descripcion(OdbcDataSources::driverDescription(
                                        Parameters.Alias.toUpper()));
    // The defaults are written back into the caller's Parameters as well as into this object.
    if (Parameters.Username.isEmpty())
        Parameters.Username = kDefaultUser;
    if (Parameters.Password.isEmpty())
        Parameters.Password = InstallationSettings::databaseAdminPassword();
    Alias = Parameters.Alias;
    Usuario = Parameters.Username;
    Password = Parameters.Password;
    UniDirectional = Parameters.UniDirectional;
    // For example, the alias VENTAS with an empty dbName gives the name "_VENTAS".
    Name = dbName.isEmpty() ? QLatin1Char('_') + Parameters.Alias : dbName;
    lastError_.clear();
    try {
        return openByKind(Parameters);
    } catch (const std::exception &error) {
        return fail(QString::fromStdString(error.what()));
    }
}

// For BDAdo and BDFireDac, a Path means a desktop database file, which is refused; without a Path
// they use the ODBC alias, like BDSqlConn. Paradox, BDE and undefined kinds end with the general
// message.
bool DBConn::openByKind(const TDBParameters &parameters)
{
    switch (parameters.Tipo) {
    case BDAdo:
    case BDFireDac:
        if (!parameters.Path.isEmpty())
            return fail(QStringLiteral("Los archivos de base de datos de escritorio (%1) no se "
                                       "pueden abrir en este sistema; use un origen de datos ODBC")
                            .arg(parameters.Path));
        return openOdbc(parameters);
    case BDSqlConn:
        return openOdbc(parameters);
    case BdWebData:
        return openRemote();
    case BDParadox:
    case BDBDE:
    case BDUnDefined:
        break;
    }
    return fail(QStringLiteral("Este tipo de acceso a la base de datos no está disponible"));
}

bool DBConn::openOdbc(const TDBParameters &parameters)
{
    // Reconnecting first closes any earlier connection of this object and clears its transaction
    // flag.
    closeClient();
    // Without a name the ODBC manager would hand the whole connection string, password
    // included, to its default driver.
    if (parameters.Alias.trimmed().isEmpty())
        return fail(QStringLiteral("Falta el nombre del origen de datos ODBC"));
    // The Qt connection is registered once and reused by later Connect calls on the same object.
    if (!db_.isValid())
        db_ = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), connectionName_);
    db_.setDatabaseName(parameters.Alias);
    db_.setUserName(odbcAttributeValue(parameters.Username));
    db_.setPassword(odbcAttributeValue(parameters.Password));
    if (!db_.open())
        return fail(texto_error_base_datos(db_.lastError()));
    return prepareSession();
}

// A PostgreSQL server may still read backslashes in literals as escapes (servers upgraded from
// old versions keep standard_conforming_strings off); every session of the program reads them
// as the standard says, as the quoting of texts expects. A session that cannot is not used.
bool DBConn::prepareSession()
{
    if (TipoMotor != QLatin1StringView("POSTGRESQL"))
        return true;
    QSqlQuery setting(db_);
    if (setting.exec(QStringLiteral("set standard_conforming_strings = on")))
        return true;
    const QString why = setting.lastError().text();
    setting = QSqlQuery();
    db_.close();
    return fail(QStringLiteral("No se pudo preparar la sesión de PostgreSQL: ") + why);
}

TDBRequest &DBConn::Request()
{
    if (!request_)
        request_ = std::make_unique<TDBRequest>();
    return *request_;
}

// Connected when the service answers XML whose "Error" is 0 (or missing).
bool DBConn::openRemote()
{
    TDBRequest &request = Request();
    request.UserName = Usuario;
    request.Alias = Alias;
    request.Password = Password;
    request.Host = Host;
    QString why;
    if (!request.SendForXml(DbConnect, Xml, why))
        return fail(why);
    const int error = RemoteAnswer::ConnectError(Xml);
    // fail always returns false, so the result is true only for error 0; any other value also
    // records the message.
    return error == 0 ||
           fail(QStringLiteral("El servicio remoto de datos rechazó la conexión (error %1)").arg(error));
}

bool DBConn::fail(const QString &reason)
{
    lastError_ = reason;
    return false;
}

// Only the ODBC kinds count here, so the remote kind never reports itself connected through
// IsConnected.
bool DBConn::usesOdbc() const
{
    return tipo == BDAdo || tipo == BDSqlConn || tipo == BDFireDac;
}

void DBConn::closeClient()
{
    inTransaction_ = false;
    if (db_.isValid() && db_.isOpen())
        db_.close();
}

void DBConn::GetTableNames(QStringList &l) const
{
    if (!usesOdbc() || !IsConnected())
        return;
    l = db_.tables(QSql::Tables);
    // Views are added only for the FireDAC kind.
    if (tipo == BDFireDac)
        l += db_.tables(QSql::Views);
}

void DBConn::DeConnect()
{
    if (usesOdbc())
        closeClient();
}

bool DBConn::IsConnected() const
{
    return usesOdbc() && db_.isValid() && db_.isOpen();
}

// Does nothing when not connected, when already inside a transaction, or when the driver lacks
// transactions; only a refusal by the driver raises.
void DBConn::BeginTransaction()
{
    if (!IsConnected() || inTransaction_ || !db_.driver()->hasFeature(QSqlDriver::Transactions))
        return;
    if (!db_.transaction())
        throw EDatabaseError(texto_error_base_datos(db_.lastError()));
    inTransaction_ = true;
}

void DBConn::EndTransaction()
{
    finishTransaction(true);
}

void DBConn::RollbackTransaction()
{
    finishTransaction(false);
}

// The flag is cleared before the commit or rollback runs. Even when it raises, the object is left
// outside a transaction, so a later BeginTransaction can start a new one.
void DBConn::finishTransaction(bool commit)
{
    if (!inTransaction_)
        return;
    inTransaction_ = false;
    if (!(commit ? db_.commit() : db_.rollback()))
        throw EDatabaseError(texto_error_base_datos(db_.lastError()));
}
