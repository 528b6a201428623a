#pragma once

#include <QMap>
#include <QString>

// The system's ODBC data sources (odbc.ini of the ODBC manager's system folder), read and
// written with odbcinst; each call is bounded in time.
class SystemDataSources
{
public:
    // A PostgreSQL data source as the program uses one: the credentials are the program's.
    struct PostgresSource
    {
        QString name;
        QString host;
        int port = 0;
        QString database;

        QMap<QString, QString> attributes() const;
    };

    enum class State
    {
        Missing,
        Same,
        Different,
    };

    static State state(const PostgresSource &source);
    // Writes it unless it is there as it should be; how it was before. Raises SetupError when
    // odbcinst fails.
    static State ensure(const PostgresSource &source);
private:
    // Adds or rewrites it; raises SetupError when odbcinst fails.
    static void install(const PostgresSource &source);
    // The data source's attributes; none when it does not exist.
    static QMap<QString, QString> read(const QString &name);
};
