/*
 * Splits SQL text into statements, each with the 1-based line where it starts. Lines are stripped
 * of "--" comments outside quotes. A statement ends on a line whose text ends with ';' outside any
 * quote, and the ';' itself is dropped. Blank and comment-only lines between statements are
 * skipped, and text left without a closing ';' at the end still becomes a statement.
 */
#include "sql_script.h"

#include "setup_error.h"

#include <QFile>
#include <QStringList>

namespace {

// Walks one line, keeping track of the quote that stays open across lines; returns the line
// without its comment.
QString withoutComment(const QString &line, QChar &openQuote)
{
    // Only the quote character that opened a quote closes it, so "it's" inside double quotes does
    // not end the quote. A doubled '' closes and reopens the quote, which gives the same result.
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (!openQuote.isNull()) {
            if (c == openQuote)
                openQuote = QChar();
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            openQuote = c;
        } else if (c == QLatin1Char('-') && line.mid(i, 2) == QLatin1String("--")) {
            return line.left(i);
        }
    }
    return line;
}

void appendStatement(QList<SqlStatement> &statements, const QStringList &lines, int startLine)
{
    const QString text = lines.join(QLatin1Char('\n')).trimmed();
    if (!text.isEmpty())
        statements.append(SqlStatement(text, startLine));
}

}  // namespace

SqlScript SqlScript::fromText(const QString &text, const QString &source)
{
    SqlScript script;
    script.source_ = source;
    QStringList pending;
    int startLine = 0;
    QChar openQuote;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int number = 1; number <= lines.size(); ++number) {
        const QString line = withoutComment(lines.at(number - 1), openQuote);
        // Leading blank lines are skipped, so startLine points at the statement's first line with
        // text.
        if (pending.isEmpty() && line.trimmed().isEmpty())
            continue;
        if (pending.isEmpty())
            startLine = number;
        pending << line;
        const QString trimmed = line.trimmed();
        // A ';' in the middle of a line or inside an open quote does not end the statement; a line
        // holding "select 1; select 2;" gives a single statement.
        if (openQuote.isNull() && trimmed.endsWith(QLatin1Char(';'))) {
            pending.last() = trimmed.chopped(1);
            appendStatement(script.statements_, pending, startLine);
            pending.clear();
        }
    }
    // Flushes a final statement that has no closing ';'; appendStatement drops it when only
    // whitespace is left.
    appendStatement(script.statements_, pending, startLine);
    return script;
}

SqlScript SqlScript::fromFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw SetupError(QStringLiteral("cannot read %1: %2").arg(path, file.errorString()));
    // Text mode turns CRLF line endings into '\n' before the text is split into lines.
    return fromText(QString::fromUtf8(file.readAll()), path);
}
