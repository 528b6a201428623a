#pragma once

#include <QString>
#include <QStringList>

// What one database set-up did.
struct SetupReport
{
    QStringList createdTables;
    QStringList existingTables;  // left as they were
    QStringList loadedTables;    // empty tables that received demo rows
    QStringList filledTables;    // tables that held rows already and received none
    int insertedRows = 0;

    QString summary() const;
};
