#pragma once

#include "docx_paragraph.h"

#include <QList>
#include <QString>

// A new word-processor document typed in at its selection, as an automated word processor is
// driven: the font and the paragraph alignment set on the selection apply to what is typed
// next. Mostrar writes it and leaves it open in the desktop's word processor, unsaved by the
// program beyond its temporary file.
class DocumentoWord
{
public:
    struct Fuente
    {
        QString Name;
        int Size = 10;
        bool Underline = false;
        bool Bold = false;
    };

    // The selection's font and paragraph alignment.
    Fuente Font;
    DocxParagraph::Alignment Alignment = DocxParagraph::Left;

    void TypeText(const QString &text);
    void TypeParagraph();

    // The paragraphs typed so far, the one being typed last.
    QList<DocxParagraph> paragraphs() const;
    // Writes the document to a new temporary .docx file and opens it; returns its path.
    QString Mostrar() const;

private:
    QList<DocxParagraph> cerrados_;
    QList<DocxRun> abierto_;
};
