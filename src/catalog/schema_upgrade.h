#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

class DBConn;

// Start-up layout upgrades of tables the program shares with the office's other programs: the
// columns of a table are read once (one statement that gives no rows), and the statements that
// add one run with their errors ignored, so a database that cannot be changed still starts. On
// the remote kind, whose answers carry no columns without rows, each column is probed with a
// select that must open.
class SchemaUpgrade
{
public:
    explicit SchemaUpgrade(DBConn *db);

    // Whether the table (or the table itself) lacks the column; names ignore case. On the remote
    // kind: whether "select column from table where condition" fails to open.
    bool columnMissing(const QString &table, const QString &column,
                       const QString &condition) const;
    // Runs the statements in order; a failing one is skipped.
    void runIgnoringErrors(const QStringList &statements) const;
    // Runs the statements in order; the first failure raises EDatabaseError.
    void run(const QStringList &statements) const;

private:
    // The lower-case column names of the table; none when it cannot be read.
    const QSet<QString> &columnsOf(const QString &table) const;

    DBConn *db_;
    mutable QHash<QString, QSet<QString>> columns_;  // by lower-case table name
};
