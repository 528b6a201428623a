#pragma once

#include <QIODevice>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// A text template (in practice an HTML page) whose markers "<#" name ">" are replaced by the
// values of variables. Markers and variable names match without regard to case; a marker of a
// variable never set stays as it is.
class TPageBuffer
{
public:
    using VarPair = QPair<QString, QString>;

    // Documents longer than this many characters raise std::length_error: values that hold
    // markers of later variables can multiply a document's size.
    static constexpr qsizetype kMaxContentLength = 16 * 1024 * 1024;

    TPageBuffer();

    // Loads the template file (UTF-8 or Windows-1252). A file that cannot be read is fetched once
    // from the vendor's web server and kept under FileName; false when that fails too (the
    // source stays empty). A failure to keep the fetched copy raises std::runtime_error.
    bool SourceFromFile(const QString &FileName);
    void SourceFromStream(QIODevice &Stream);
    void SourceFromString(const QString &Str);
    void AddEndSource(const QString &Source);

    // An empty value is kept as one blank so that the variable stays set.
    void SetVarVal(const QString &VarKey, const QString &VarVal);
    // Empty for a variable never set.
    QString GetVarVal(const QString &VarKey) const;
    void ResetVarVals();

    // The template with every line ended by CR LF and the variables substituted, one pass per
    // variable in the order they were first set, each value without surrounding blanks and
    // control characters.
    QString Content() const;
    // The content as a script expression: each line a quoted string followed by "+".
    QString Content2JS() const;

    // The content written to a new temporary file whose name ends with Ext, then shown
    // (muestro_documento), printed (a failure is shown to the user), or its path returned.
    void ViewContent(const QString &Ext) const;
    void PrintContent(const QString &Ext) const;
    QString SaveContent(const QString &Ext) const;
    void SaveContentInFile(const QString &FileName) const;

    const QList<VarPair> &BufPairs() const { return FBufPairs; }
    const QString &VarDelimStart() const { return FVarDelimStart; }
    void setVarDelimStart(const QString &delimiter) { FVarDelimStart = delimiter; }
    const QString &VarDelimEnd() const { return FVarDelimEnd; }
    void setVarDelimEnd(const QString &delimiter) { FVarDelimEnd = delimiter; }
    // The value of variables whose value is blank; empty by default.
    const QString &ValNull() const { return FValNull; }
    void setValNull(const QString &value) { FValNull = value; }

private:
    void replaceSource(const QStringList &lines);
    bool readSource(const QString &FileName);
    qsizetype indexOfVar(const QString &VarKey) const;
    QString substitutedValue(const QString &value) const;

    QStringList FBufSource;
    QList<VarPair> FBufPairs;
    QString FVarDelimStart;
    QString FVarDelimEnd;
    QString FValNull;
};
