#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The text of template files. Installations hold templates written in UTF-8 and older ones in
// the Windows 8-bit code page.
class TemplateText
{
public:
    // By the byte-order mark when there is one, else UTF-8 when the bytes are valid UTF-8,
    // else Windows-1252.
    static QString decode(const QByteArray &bytes);
    // The lines of a text broken at CR LF, LF or CR; a final line break ends the last line
    // instead of starting an empty one.
    static QStringList lines(const QString &text);
};
