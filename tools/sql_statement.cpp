/*
 * Finds the table a set-up statement creates or fills by matching a case-insensitive pattern
 * anchored at the statement's start and returning the first word that follows the keywords.
 */
#include "sql_statement.h"

#include <QRegularExpression>

namespace {

QString leadingTableName(const QString &text, const QRegularExpression &pattern)
{
    const QRegularExpressionMatch match = pattern.match(text);
    // Capture 1 is the \w+ run after the keywords, so "create table accounts (id int)" gives
    // "accounts", and "public.accounts" gives "public" because the match stops at the dot.
    return match.hasMatch() ? match.captured(1) : QString();
}

}  // namespace

SqlStatement::SqlStatement(QString text, int line) : text_(std::move(text)), line_(line) {}

QString SqlStatement::createdTable() const
{
    static const QRegularExpression pattern(QStringLiteral(R"(^\s*CREATE\s+TABLE\s+(\w+))"),
                                            QRegularExpression::CaseInsensitiveOption);
    return leadingTableName(text_, pattern);
}

QString SqlStatement::insertedTable() const
{
    static const QRegularExpression pattern(QStringLiteral(R"(^\s*INSERT\s+INTO\s+(\w+))"),
                                            QRegularExpression::CaseInsensitiveOption);
    return leadingTableName(text_, pattern);
}
