#pragma once

#include <QList>
#include <QPair>
#include <QString>

// The ODBC manager's list of data sources: name and driver description of each.
class OdbcDataSources
{
public:
    static QList<QPair<QString, QString>> list();
    // Driver description of one data source (name compared without regard to case); empty when
    // it is not registered.
    static QString driverDescription(const QString &dataSourceName);
};
