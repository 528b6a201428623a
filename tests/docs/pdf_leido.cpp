/*
 * Runs poppler's command-line tools on a PDF file and keeps what they print, so tests can check
 * its pages, text blocks, page size, left margin and image count. The constructor calls pdftotext
 * twice, first for the laid-out text split into pages and then for the bounding-box XML that
 * leo_bloques turns into blocks, then pdfinfo and pdfimages. contiene searches those blocks.
 * de_bytes writes the bytes to a temporary file and reads it through the constructor while the
 * file still exists.
 */
#include "pdf_leido.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <QXmlStreamReader>

namespace {

// A program that cannot start, runs past 60 seconds or exits nonzero yields an empty string, so
// each reading below comes out empty rather than failing.
QString salida_de(const QString &programa, const QStringList &argumentos)
{
    QProcess proceso;
    proceso.start(programa, argumentos);
    if (!proceso.waitForFinished(60000) || proceso.exitCode() != 0)
        return QString();
    return QString::fromUtf8(proceso.readAllStandardOutput());
}

// Whether the words are among the block's words in the same order (a block may interleave the
// lines of cells side by side).
bool es_subsecuencia(const QStringList &palabras, const QStringList &bloque)
{
    // siguiente counts the sought words matched so far, and a block word can only match the next
    // one. For the block "a b c", ["a","c"] reaches 2 and is found, while ["c","a"] stops at 1 and
    // is not.
    qsizetype siguiente = 0;
    for (const QString &palabra : bloque) {
        if (siguiente < palabras.size() && palabra == palabras.at(siguiente))
            ++siguiente;
    }
    return siguiente == palabras.size();
}

} // namespace

PdfLeido::PdfLeido(const QString &archivo)
{
    // pdftotext ends each page with a form feed, so the split leaves a last piece that is empty or
    // blank, and it is dropped below. Empty output (a failed run) gives [""], which is dropped as
    // well, leaving no pages.
    paginas_ = salida_de(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), archivo,
                                                       QStringLiteral("-")})
                   .split(u'\f');
    if (!paginas_.isEmpty() && paginas_.constLast().trimmed().isEmpty())
        paginas_.removeLast();
    leo_bloques(salida_de(QStringLiteral("pdftotext"),
                          {QStringLiteral("-bbox-layout"), archivo, QStringLiteral("-")}));
    // When pdfinfo fails or prints no "Page size:" line, there is no match and captured(1) is
    // empty, so tamano_ is empty.
    tamano_ = QRegularExpression(QStringLiteral("Page size:\\s*([^\\n]+)"))
                  .match(salida_de(QStringLiteral("pdfinfo"), {archivo}))
                  .captured(1)
                  .trimmed();
    // A header of two lines, then one line per image.
    const QStringList lista = salida_de(QStringLiteral("pdfimages"), {QStringLiteral("-list"), archivo})
                                  .split(u'\n', Qt::SkipEmptyParts);
    // Subtracting the two header lines turns 5 lines into 3 images; empty output gives -2, which
    // qMax raises to 0.
    imagenes_ = qMax(0, int(lista.size()) - 2);
}

// Reads the XML once, counting page elements to tell when it is on the first page, and gathers
// word texts until a block closes.
void PdfLeido::leo_bloques(const QString &xml)
{
    QXmlStreamReader lector(xml);
    QStringList palabras;
    int pagina = 0;
    while (!lector.atEnd()) {
        lector.readNext();
        if (lector.isStartElement() && lector.name() == QLatin1String("page"))
            ++pagina;
        if (lector.isStartElement() && lector.name() == QLatin1String("word")) {
            const double x = lector.attributes().value(QLatin1String("xMin")).toDouble();
            // -1 means no word seen yet: the first word of page one sets the margin and later
            // words can only lower it. A first page with no words leaves -1.
            if (pagina == 1 && (margen_izquierdo_ < 0 || x < margen_izquierdo_))
                margen_izquierdo_ = x;
            // readElementText moves the reader onto the word's end element, so the next readNext
            // continues after the word.
            palabras << lector.readElementText();
        }
        if (lector.isEndElement() && lector.name() == QLatin1String("block")) {
            bloques_ << palabras.join(u' ');
            palabras.clear();
        }
    }
}

bool PdfLeido::contiene(const QString &texto) const
{
    // simplified turns runs of whitespace, line breaks included, into single spaces, matching how
    // blocks were joined: "Cotización\n  A" looks for ["Cotización", "A"].
    const QStringList buscadas = texto.simplified().split(u' ');
    for (const QString &bloque : bloques_) {
        // Words split across two blocks are not found, because each block is tested on its own.
        if (es_subsecuencia(buscadas, bloque.split(u' ')))
            return true;
    }
    return false;
}

PdfLeido PdfLeido::de_bytes(const QByteArray &bytes)
{
    QTemporaryFile archivo;
    archivo.open();
    archivo.write(bytes);
    // The external tools open the file by its name, so the bytes are flushed to disk first.
    archivo.flush();
    return PdfLeido(archivo.fileName());
}
