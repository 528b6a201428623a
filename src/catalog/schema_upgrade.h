#pragma once

#include <QString>
#include <QStringList>

class DBConn;

// Start-up layout upgrades of tables the program shares with the office's other programs: a
// column is probed with a select that must open, and the statements that add it run with their
// errors ignored, so a database that cannot be changed still starts.
class SchemaUpgrade
{
public:
    explicit SchemaUpgrade(DBConn *db);

    // Whether "select column from table where condition" fails to open.
    bool columnMissing(const QString &table, const QString &column,
                       const QString &condition) const;
    // Runs the statements in order; a failing one is skipped.
    void runIgnoringErrors(const QStringList &statements) const;
    // Runs the statements in order; the first failure raises EDatabaseError.
    void run(const QStringList &statements) const;

private:
    DBConn *db_;
};
