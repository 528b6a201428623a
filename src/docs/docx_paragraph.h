#pragma once

#include <QList>
#include <QString>

// A stretch of text of one look within a paragraph of a word-processor document.
struct DocxRun
{
    QString text;
    QString font;
    int size = 10;  // points
    bool bold = false;
    bool underline = false;

    bool sameLook(const DocxRun &other) const
    {
        return font == other.font && size == other.size && bold == other.bold
               && underline == other.underline;
    }
};

// One paragraph of a word-processor document.
struct DocxParagraph
{
    enum Alignment { Left = 0, Centred = 1 };

    Alignment alignment = Left;
    QList<DocxRun> runs;

    QString text() const
    {
        QString t;
        for (const DocxRun &run : runs)
            t += run.text;
        return t;
    }
};
