#pragma once

#include "docx_paragraph.h"

#include <QByteArray>
#include <QList>

// Writes paragraphs as an Office Open XML word-processing document (.docx) on A4 paper.
class DocxWriter
{
public:
    // The bytes of the document; raises std::runtime_error when the package cannot be built.
    // Characters that XML cannot hold are written as U+FFFD.
    static QByteArray build(const QList<DocxParagraph> &paragraphs);

private:
    static QByteArray documentXml(const QList<DocxParagraph> &paragraphs);
};
