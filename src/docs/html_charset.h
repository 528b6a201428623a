#pragma once

#include <QString>

// The character set an HTML document declares to the program that shows it.
class HtmlCharset
{
public:
    // The document declaring UTF-8: a charset declared near its start (where browsers look for
    // it) is rewritten, otherwise a meta charset goes after the opening head tag, or first.
    static QString declareUtf8(const QString &html);
};
