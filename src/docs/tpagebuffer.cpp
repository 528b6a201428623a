/*
 * Holds a template's lines and an ordered list of variable name/value pairs. It builds the
 * document by joining the lines with CR LF and substituting each variable's markers in turn.
 * Loading any source resets the delimiters to "<#" and ">", while variables and ValNull are kept.
 * The built text is written through DocumentFile to a temporary or named file, then shown or
 * printed. Each step that grows the text is checked against kMaxContentLength, so runaway
 * substitution raises std::length_error.
 */
#include "tpagebuffer.h"

#include "desktop_actions.h"
#include "document_display.h"
#include "document_file.h"
#include "template_download.h"
#include "template_text.h"

#include <QFile>
#include <QFileInfo>

#include <stdexcept>

namespace {

const QString kDefaultDelimStart = QStringLiteral("<#");
const QString kDefaultDelimEnd = QStringLiteral(">");
const QString kLineBreak = QStringLiteral("\r\n");

// Without leading and trailing blanks and control characters.
QString trimmedText(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    // Every character up to U+0020 counts as blank, so tabs, CR and LF go too: "\t Total \r\n"
    // gives "Total".
    while (begin < end && text.at(begin).unicode() <= u' ')
        ++begin;
    while (end > begin && text.at(end - 1).unicode() <= u' ')
        --end;
    return text.mid(begin, end - begin);
}

void checkContentLength(qsizetype length)
{
    if (length > TPageBuffer::kMaxContentLength)
        throw std::length_error("El documento supera el largo máximo de un documento");
}

// Every occurrence of marker in text, found left to right without regard to case, replaced by
// value; the values put in are not searched again.
QString replacedIgnoringCase(const QString &text, const QString &marker, const QString &value)
{
    if (marker.isEmpty())
        return text;
    qsizetype found = text.indexOf(marker, 0, Qt::CaseInsensitive);
    if (found < 0)
        return text;
    QString result;
    qsizetype from = 0;
    while (found >= 0) {
        result += QStringView(text).mid(from, found - from);
        result += value;
        // Searching resumes in the original text after the marker, so a value that holds the same
        // marker is not replaced again in this pass.
        from = found + marker.size();
        // The check counts what is built plus what remains, so an oversized result fails before it
        // is finished.
        checkContentLength(result.size() + (text.size() - from));
        found = text.indexOf(marker, from, Qt::CaseInsensitive);
    }
    result += QStringView(text).mid(from);
    return result;
}

// A line as a quoted script string.
QString scriptString(const QString &line)
{
    QString escaped = line;
    // Backslashes are escaped first so the backslashes added for quotes are not doubled; U+2028
    // and U+2029 end a line inside a JavaScript string literal.
    escaped.replace(QLatin1Char('\\'), QStringLiteral("\\\\"))
        .replace(QLatin1Char('\''), QStringLiteral("\\'"))
        .replace(QChar(0x2028), QStringLiteral("\\u2028"))
        .replace(QChar(0x2029), QStringLiteral("\\u2029"));
    return QLatin1Char('\'') + escaped + QLatin1Char('\'');
}

} // namespace

TPageBuffer::TPageBuffer() : FVarDelimStart(kDefaultDelimStart), FVarDelimEnd(kDefaultDelimEnd) {}

bool TPageBuffer::SourceFromFile(const QString &FileName)
{
    // Cleared first, so a failed load leaves an empty source with default delimiters.
    replaceSource({});
    if (readSource(FileName))
        return true;
    // Only the name part is sent; the copy is written under FileName and read back, so it is
    // decoded like any local file.
    const QByteArray fetched = TemplateDownload::fetch(QFileInfo(FileName).fileName());
    if (fetched.isEmpty())
        return false;
    DocumentFile::writeBytes(FileName, fetched);
    return readSource(FileName);
}

void TPageBuffer::SourceFromStream(QIODevice &Stream)
{
    replaceSource(TemplateText::lines(TemplateText::decode(Stream.readAll())));
}

void TPageBuffer::SourceFromString(const QString &Str)
{
    replaceSource(TemplateText::lines(Str));
}

void TPageBuffer::AddEndSource(const QString &Source)
{
    FBufSource << Source;
}

void TPageBuffer::SetVarVal(const QString &VarKey, const QString &VarVal)
{
    // The blank is trimmed away at substitution, so the marker becomes ValNull's text or
    // disappears.
    const QString stored = VarVal.isEmpty() ? QStringLiteral(" ") : VarVal;
    const qsizetype index = indexOfVar(VarKey);
    // Lookup ignores case: setting "Total" after "TOTAL" updates the first pair and keeps its
    // spelling and place in the order.
    if (index < 0)
        FBufPairs.append({VarKey, stored});
    else
        FBufPairs[index].second = stored;
}

QString TPageBuffer::GetVarVal(const QString &VarKey) const
{
    const qsizetype index = indexOfVar(VarKey);
    return index < 0 ? QString() : FBufPairs.at(index).second;
}

void TPageBuffer::ResetVarVals()
{
    FBufPairs.clear();
}

QString TPageBuffer::Content() const
{
    qsizetype length = 0;
    // The length is summed first, both for the size check and to reserve the string once.
    for (const QString &line : FBufSource)
        length += line.size() + kLineBreak.size();
    checkContentLength(length);
    QString text;
    text.reserve(length);
    for (const QString &line : FBufSource)
        text += line + kLineBreak;
    // A value holding the marker of a variable set later is replaced in that later pass; markers
    // of earlier variables stay.
    for (const VarPair &pair : FBufPairs)
        text = replacedIgnoringCase(text, FVarDelimStart + pair.first + FVarDelimEnd,
                                    substitutedValue(pair.second));
    return text;
}

QString TPageBuffer::Content2JS() const
{
    QString script;
    // Splitting the content again means line breaks inside values also start new quoted strings;
    // the CR LF breaks sit outside the strings.
    for (const QString &line : TemplateText::lines(Content()))
        script += scriptString(line) + QLatin1Char('+') + kLineBreak;
    return script;
}

void TPageBuffer::ViewContent(const QString &Ext) const
{
    muestro_documento(SaveContent(Ext));
}

void TPageBuffer::PrintContent(const QString &Ext) const
{
    imprimo_archivo(SaveContent(Ext));
}

QString TPageBuffer::SaveContent(const QString &Ext) const
{
    return DocumentFile::writeTemporary(Ext, Content());
}

void TPageBuffer::SaveContentInFile(const QString &FileName) const
{
    DocumentFile::write(FileName, Content());
}

void TPageBuffer::replaceSource(const QStringList &lines)
{
    FBufSource = lines;
    FVarDelimStart = kDefaultDelimStart;
    FVarDelimEnd = kDefaultDelimEnd;
}

bool TPageBuffer::readSource(const QString &FileName)
{
    QFile file(FileName);
    // On an open or read failure, FBufSource is left as the caller left it.
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return false;
    FBufSource = TemplateText::lines(TemplateText::decode(bytes));
    return true;
}

qsizetype TPageBuffer::indexOfVar(const QString &VarKey) const
{
    for (qsizetype i = 0; i < FBufPairs.size(); ++i) {
        if (FBufPairs.at(i).first.compare(VarKey, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QString TPageBuffer::substitutedValue(const QString &value) const
{
    const QString trimmed = trimmedText(value);
    // With ValNull " - ", a blank value gives "-"; with ValNull empty, it gives "".
    return trimmed.isEmpty() && !FValNull.isEmpty() ? trimmedText(FValNull) : trimmed;
}
