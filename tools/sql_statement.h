#pragma once

#include <QString>

// One statement of a set-up script, without its closing ';'.
class SqlStatement
{
public:
    SqlStatement(QString text, int line);

    const QString &text() const { return text_; }
    // Line of the script where the statement starts (1-based).
    int line() const { return line_; }

    // The table a CREATE TABLE statement makes; empty for any other statement.
    QString createdTable() const;
    // The table an INSERT INTO statement fills; empty for any other statement.
    QString insertedTable() const;

private:
    QString text_;
    int line_;
};
