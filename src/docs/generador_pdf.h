#pragma once

#include <QByteArray>
#include <QString>

#include <chrono>

// Turns an HTML document file into a PDF as a browser prints it (Qt WebEngine): A4 pages with
// the margins of the document's @page rule (MargenesPagina), table header rows repeated and rows
// kept whole as the document's CSS asks, its fonts embedded and its text selectable. The engine
// works on the event loop, which runs meanwhile without the user's input, for at most the given
// time. Needs a GUI application (QGuiApplication).
class GeneradorPdf
{
public:
    static constexpr std::chrono::milliseconds kPlazoPorDefecto{std::chrono::seconds(30)};

    explicit GeneradorPdf(std::chrono::milliseconds plazo = kPlazoPorDefecto);

    // The PDF of the HTML file. Raises std::runtime_error, with the reason in Spanish, when the
    // document cannot be read or rendered or the engine does not finish in time.
    QByteArray pdf_de(const QString &html) const;
    // Writes the PDF of the HTML file to the file pdf, replacing it whole or leaving it as it
    // was: failures raise as above, and also when pdf cannot be written.
    void genero(const QString &html, const QString &pdf) const;

private:
    std::chrono::milliseconds plazo_;
};
