/*
 * Collects typed text into runs and paragraphs, then writes them as a temporary .docx file and
 * opens it.
 */
#include "documento_word.h"

#include "desktop_actions.h"
#include "document_file.h"
#include "docx_writer.h"

void DocumentoWord::TypeText(const QString &text)
{
    if (text.isEmpty())
        return;
    const DocxRun run{text, Font.Name, Font.Size, Font.Bold, Font.Underline};
    // Consecutive text with the same font, size, bold and underline extends the last run. So "Ho"
    // then "la" typed in one look become a single run "Hola".
    if (!abierto_.isEmpty() && abierto_.last().sameLook(run))
        abierto_.last().text += text;
    else
        abierto_ << run;
}

void DocumentoWord::TypeParagraph()
{
    cerrados_ << DocxParagraph{Alignment, abierto_};
    abierto_.clear();
}

QList<DocxParagraph> DocumentoWord::paragraphs() const
{
    return cerrados_ + QList<DocxParagraph>{DocxParagraph{Alignment, abierto_}};
}

QString DocumentoWord::Mostrar() const
{
    const QString path =
        DocumentFile::writeTemporaryBytes(QStringLiteral(".docx"), DocxWriter::build(paragraphs()));
    abro_archivo(path);
    return path;
}
