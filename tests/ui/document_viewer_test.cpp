// The document viewer's commands offscreen, and the seam documents are shown through.
#include "dialog_script.h"
#include "document_display.h"
#include "pdf_leido.h"
#include "recording_desktop.h"
#include "recording_document_viewer.h"
#include "recording_message_sink.h"
#include "tpagebuffer.h"
#include "visor_documento.h"
#include "visor_en_ventanas.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The title holds a slash, spaces and an accented letter. The save dialog is expected to turn
// "Cotización / Prueba" into the suggested name "Cotizacion_Prueba.pdf".
const QByteArray kDocumento =
    "<html><head><meta charset=\"utf-8\"><title>Cotización / Prueba</title></head><body><table>"
    "<thead><tr><th>Rubro</th><th>Monto</th></tr></thead>"
    "<tr><td>HONORARIOS</td><td>150.00</td></tr></table></body></html>";

}  // namespace

class DocumentViewerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Written before each test; the file closes at the end of SetUp, so the viewer reads
        // complete content.
        QFile archivo(ruta);
        ASSERT_TRUE(archivo.open(QIODevice::WriteOnly));
        archivo.write(kDocumento);
    }

    QTemporaryDir carpeta;
    // Initialised after `carpeta` because it is declared after it. The upper-case extension is
    // kept on purpose throughout.
    QString ruta = carpeta.filePath(QStringLiteral("GESabc123.HTML"));
    RecordingMessageSink mensajes;
};

TEST_F(DocumentViewerTest, ZoomStepsWithinItsBounds)
{
    VisorDocumento visor(ruta);
    visor.show();
    // Waits for the load before zooming.
    ASSERT_TRUE(visor.espero_carga());

    // One step in goes from 1.0 to 1.25. Two steps out reach 0.8, so a step out is not the exact
    // inverse of a step in.
    visor.actAcercar->trigger();
    EXPECT_DOUBLE_EQ(visor.zoom(), 1.25);
    visor.actAlejar->trigger();
    visor.actAlejar->trigger();
    EXPECT_DOUBLE_EQ(visor.zoom(), 0.8);
    // Twenty steps are enough to hit each bound and show that the zoom stays clamped there.
    for (int i = 0; i < 20; ++i)
        visor.actAcercar->trigger();
    EXPECT_DOUBLE_EQ(visor.zoom(), VisorDocumento::kZoomMaximo);
    for (int i = 0; i < 20; ++i)
        visor.actAlejar->trigger();
    EXPECT_DOUBLE_EQ(visor.zoom(), VisorDocumento::kZoomMinimo);
    visor.actTamanoReal->trigger();
    EXPECT_DOUBLE_EQ(visor.zoom(), 1.0);
}

TEST_F(DocumentViewerTest, SavePdfWritesTheChosenFile)
{
    const QString destino = carpeta.filePath(QStringLiteral("guardado.pdf"));
    QString sugerido;
    DialogScript guion;
    // The script is queued before the trigger because the file dialog is modal. It records the
    // suggested name before overriding it with `destino`.
    guion.then([&](QDialog *dialogo) {
        auto *archivos = qobject_cast<QFileDialog *>(dialogo);
        ASSERT_NE(archivos, nullptr);
        sugerido = archivos->selectedFiles().value(0);
        archivos->selectFile(destino);
        dialogo->accept();
    });
    VisorDocumento visor(ruta);
    visor.show();
    ASSERT_TRUE(visor.espero_carga());

    visor.actGuardarPdf->trigger();

    EXPECT_EQ(QFileInfo(sugerido).fileName().toStdString(), "Cotizacion_Prueba.pdf");
    const PdfLeido pdf(destino);
    EXPECT_TRUE(pdf.contiene(QStringLiteral("HONORARIOS 150.00")));
    EXPECT_TRUE(pdf.tamano().endsWith(QStringLiteral("(A4)")));
    EXPECT_TRUE(mensajes.messages().isEmpty());
}

TEST_F(DocumentViewerTest, APdfThatCannotBeWrittenIsToldInSpanishAndLeavesNothing)
{
    // The path lies under a file, not a folder, so writing must fail.
    const QString destino = ruta + QStringLiteral("/no-es-carpeta.pdf");
    VisorDocumento visor(ruta);

    EXPECT_FALSE(visor.guardo_pdf(destino));

    const QStringList errores = mensajes.texts(RecordingMessageSink::Kind::Error);
    ASSERT_EQ(errores.size(), 1);
    EXPECT_TRUE(errores.first().startsWith(QStringLiteral("No se pudo grabar el PDF ") + destino))
        << errores.first().toStdString();
    // Only the original document may remain, hidden files included, so nothing partial is left
    // behind.
    EXPECT_EQ(QDir(carpeta.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QFileInfo(ruta).fileName()});
}

TEST_F(DocumentViewerTest, PrintingOnAPdfPrinterProducesPages)
{
    const QString salida = carpeta.filePath(QStringLiteral("impreso.pdf"));
    QPrinter impresora;
    // PDF output writes to a file, so no real printer is needed.
    impresora.setOutputFormat(QPrinter::PdfFormat);
    impresora.setOutputFileName(salida);
    VisorDocumento visor(ruta);
    visor.show();

    EXPECT_TRUE(visor.imprimo(impresora));

    const PdfLeido pdf(salida);
    EXPECT_EQ(pdf.paginas().size(), 1);
    EXPECT_TRUE(mensajes.messages().isEmpty());
}

TEST_F(DocumentViewerTest, OpenInTheBrowserGoesToTheDesktop)
{
    // Records open requests instead of launching a browser.
    RecordingDesktop escritorio;
    VisorDocumento visor(ruta);

    visor.actNavegador->trigger();

    EXPECT_EQ(escritorio.paths(RecordingDesktop::Action::Open), QStringList{ruta});
}

// Documents go to the installed viewer instead of the desktop, and the program's viewer opens
// a window for each; without a viewer they go to the desktop as before.
TEST_F(DocumentViewerTest, ShownDocumentsGoToTheInstalledViewer)
{
    RecordingDesktop escritorio;
    TPageBuffer pagina;
    pagina.SourceFromString(QString::fromUtf8(kDocumento));
    {
        RecordingDocumentViewer visor;
        pagina.ViewContent(QStringLiteral(".HTML"));
        ASSERT_EQ(visor.shown().size(), 1);
        EXPECT_TRUE(visor.shown().first().endsWith(QStringLiteral(".HTML")));
        EXPECT_TRUE(escritorio.requests().isEmpty());
    }
    pagina.ViewContent(QStringLiteral(".HTML"));
    EXPECT_EQ(escritorio.paths(RecordingDesktop::Action::Open).size(), 1);

    // Each show is expected to create one top-level VisorDocumento, which is looked up among
    // top-level widgets.
    VisorEnVentanas ventanas;
    ventanas.show(ruta);
    QList<VisorDocumento *> abiertos;
    for (QWidget *ventana : QApplication::topLevelWidgets()) {
        if (auto *visor = qobject_cast<VisorDocumento *>(ventana))
            abiertos << visor;
    }
    ASSERT_EQ(abiertos.size(), 1);
    EXPECT_EQ(abiertos.first()->ruta(), ruta);
    EXPECT_TRUE(abiertos.first()->isVisible());
    // Closed so the window does not linger into later tests.
    abiertos.first()->close();
}
