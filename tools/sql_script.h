#pragma once

#include "sql_statement.h"

#include <QList>
#include <QString>

// A set-up script cut into statements: a statement ends with a ';' that closes a line outside
// quotes ('...' or "..."); "--" outside quotes starts a comment that runs to the end of the line.
class SqlScript
{
public:
    // `source` names the script in messages.
    static SqlScript fromText(const QString &text, const QString &source);
    // Raises SetupError when the file cannot be read.
    static SqlScript fromFile(const QString &path);

    const QString &source() const { return source_; }
    const QList<SqlStatement> &statements() const { return statements_; }

private:
    QString source_;
    QList<SqlStatement> statements_;
};
