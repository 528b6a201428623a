#pragma once

#include <QByteArray>
#include <QString>

// The files documents are written to. Texts are written in UTF-8 and an HTML document (by its
// extension) declares it. Every failure raises std::runtime_error.
class DocumentFile
{
public:
    // Writes the text to a new file of the program's document folder (DocumentFolder) and
    // returns its path: the system names a new, empty file "GES…" there and the document goes
    // beside it, under that name followed by ext. Both are readable by the user alone.
    static QString writeTemporary(const QString &ext, const QString &text);
    // The same for bytes written as they are.
    static QString writeTemporaryBytes(const QString &ext, const QByteArray &bytes);
    // Writes the text to the file, replacing what it held.
    static void write(const QString &path, const QString &text);
    // Writes the bytes as they are to the file, replacing what it held.
    static void writeBytes(const QString &path, const QByteArray &bytes);
};
