/*
 * Lists the data sources the ODBC driver manager knows, as name and description pairs.
 * OdbcEnvironment owns one environment handle for a single listing and frees it on scope exit.
 * list walks SQLDataSources from the first entry onward. driverDescription runs a fresh listing on
 * every call and scans it for the name.
 */
#include "odbc_data_sources.h"

#include <sql.h>
#include <sqlext.h>

namespace {

// An ODBC environment handle for one listing.
class OdbcEnvironment
{
public:
    OdbcEnvironment()
    {
        // On failure the handle is left null, and list then returns an empty list instead of
        // calling into ODBC.
        if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &handle_))) {
            handle_ = SQL_NULL_HENV;
            return;
        }
        // Sets ODBC 3 behaviour on the environment before any listing call uses it.
        SQLSetEnvAttr(handle_, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3),
                      0);
    }
    ~OdbcEnvironment()
    {
        if (handle_ != SQL_NULL_HENV)
            SQLFreeHandle(SQL_HANDLE_ENV, handle_);
    }
    OdbcEnvironment(const OdbcEnvironment &) = delete;
    OdbcEnvironment &operator=(const OdbcEnvironment &) = delete;

    SQLHENV handle() const { return handle_; }

private:
    SQLHENV handle_ = SQL_NULL_HENV;
};

}  // namespace

QList<QPair<QString, QString>> OdbcDataSources::list()
{
    QList<QPair<QString, QString>> sources;
    OdbcEnvironment environment;
    if (environment.handle() == SQL_NULL_HENV)
        return sources;
    // SQL_SUCCEEDED also accepts success with information, so a longer name or description is
    // appended cut to these buffers.
    SQLCHAR name[SQL_MAX_DSN_LENGTH + 1];
    SQLCHAR description[1024];
    SQLSMALLINT nameLength = 0;
    SQLSMALLINT descriptionLength = 0;
    SQLUSMALLINT direction = SQL_FETCH_FIRST;
    // The loop stops at the first result that does not succeed, which ends the listing at the end
    // of the entries or on an error.
    while (SQL_SUCCEEDED(SQLDataSources(environment.handle(), direction, name, sizeof name,
                                        &nameLength, description, sizeof description,
                                        &descriptionLength))) {
        sources.append({QString::fromLocal8Bit(reinterpret_cast<const char *>(name)),
                        QString::fromLocal8Bit(reinterpret_cast<const char *>(description))});
        direction = SQL_FETCH_NEXT;
    }
    return sources;
}

QString OdbcDataSources::driverDescription(const QString &dataSourceName)
{
    // The first name that matches without regard to case wins.
    for (const auto &[name, description] : list()) {
        if (name.compare(dataSourceName, Qt::CaseInsensitive) == 0)
            return description;
    }
    return {};
}
