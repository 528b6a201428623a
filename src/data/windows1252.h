#pragma once

#include <QByteArray>
#include <QString>

// The Windows 8-bit code page of Western European texts, which the vendor's services speak.
class Windows1252
{
public:
    // Characters the code page cannot hold become '?'.
    static QByteArray encode(const QString &text);
    static QString decode(const QByteArray &bytes);
};
