#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// A PDF read back with poppler's tools: the text of each page as laid out on it (pdftotext
// -layout), the text blocks poppler finds (a table cell whose text wraps is one block, its
// words joined by single spaces), the page size pdfinfo names and where the first page's text
// begins, and how many images it holds.
class PdfLeido
{
public:
    explicit PdfLeido(const QString &archivo);
    // A PDF given as bytes, written to a temporary file first.
    static PdfLeido de_bytes(const QByteArray &bytes);

    const QStringList &paginas() const { return paginas_; }
    // Whether one block holds the text's words in their order (poppler may put cells side by side
    // in one block, their lines interleaved).
    bool contiene(const QString &texto) const;
    // pdfinfo's "Page size" line, e.g. "595.276 x 841.89 pts (A4)"; empty when unreadable.
    const QString &tamano() const { return tamano_; }
    // The left edge, in points, of the leftmost word of the first page.
    double margen_izquierdo() const { return margen_izquierdo_; }
    // How many images the pages show (pdfimages -list).
    int imagenes() const { return imagenes_; }

private:
    void leo_bloques(const QString &xml);

    QStringList paginas_;
    QStringList bloques_;
    QString tamano_;
    double margen_izquierdo_ = -1;
    int imagenes_ = 0;
};
