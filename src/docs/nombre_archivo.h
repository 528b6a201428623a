#pragma once

#include <QString>

// File names made from texts users typed (a quotation's name, a document's title), safe on any
// file system and in a mail header.
class NombreArchivo
{
public:
    // The text in letters without accents, digits, "-" and "_": every run of other characters
    // (separators, dots, quotes, control characters) becomes one "_"; at most largo characters,
    // with no "_" or "-" at either end. Empty when nothing of the text is left.
    static QString seguro(const QString &texto, int largo);
};
