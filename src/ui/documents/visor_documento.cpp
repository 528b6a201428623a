/*
 * Implements the document window: from the constructor on, a web view loads the file at ruta_, and
 * each tool-bar action calls one public command. Printing first waits in espero_carga until the
 * page has loaded, then waits for the engine's print to finish; both waits use espero's nested
 * event loop with a time limit. The PDF is written by GeneradorPdf from the file itself, not from
 * the view. Zoom changes go through pongo_zoom, which keeps the factor within the class's bounds.
 * cargado_ is shared by the loadFinished handler and espero_carga.
 */
#include "visor_documento.h"

#include "desktop_actions.h"
#include "generador_pdf.h"
#include "mensajes.h"
#include "motor_web.h"
#include "nombre_archivo.h"

#include <QAction>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QTimer>
#include <QToolBar>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <chrono>
#include <stdexcept>

namespace {

// Time limits for the page load and for a print job; when either runs out, the command reports
// failure.
constexpr std::chrono::seconds kEsperaCarga{30};
constexpr std::chrono::seconds kEsperaImpresion{120};
constexpr int kLargoNombreSugerido = 80;

// Runs the event loop, without the user's input, until the view's signal or the time is up;
// whether the signal came saying it succeeded.
bool espero(QWebEngineView *emisor, void (QWebEngineView::*senal)(bool),
            std::chrono::milliseconds plazo)
{
    QEventLoop espera;
    bool resultado = false;
    // The connection and the timer both use the local loop as context, so neither can reach it
    // after this function returns. A signal arriving later goes unseen.
    QObject::connect(emisor, senal, &espera, [&](bool ok) {
        resultado = ok;
        espera.quit();
    });
    QTimer::singleShot(plazo, &espera, &QEventLoop::quit);
    // User input is held back while waiting, so the window's own commands cannot be started again
    // inside this loop. On time-out, resultado stays false.
    espera.exec(QEventLoop::ExcludeUserInputEvents);
    return resultado;
}

} // namespace

VisorDocumento::VisorDocumento(QString ruta, QWidget *parent)
    : QMainWindow(parent), vista(new QWebEngineView(this)), ruta_(std::move(ruta))
{
    setObjectName(QStringLiteral("VisorDocumento"));
    setWindowTitle(QStringLiteral("Documento"));
    vista->setObjectName(QStringLiteral("vista"));
    // Each view gets a page on the program's shared MotorWeb profile, and the view owns that page.
    vista->setPage(new QWebEnginePage(MotorWeb::perfil(), vista));
    setCentralWidget(vista);

    QToolBar *barra = addToolBar(QStringLiteral("Documento"));
    barra->setObjectName(QStringLiteral("barra"));
    actImprimir = agrego_comando(QStringLiteral("actImprimir"), QStringLiteral("Imprimir…"),
                                 QKeySequence::Print, &VisorDocumento::Imprimir);
    actGuardarPdf = agrego_comando(QStringLiteral("actGuardarPdf"), QStringLiteral("Guardar PDF…"),
                                   QKeySequence::Save, &VisorDocumento::GuardarPdf);
    actNavegador = agrego_comando(QStringLiteral("actNavegador"),
                                  QStringLiteral("Abrir en el navegador"), QKeySequence(),
                                  &VisorDocumento::AbrirNavegador);
    actAlejar = agrego_comando(QStringLiteral("actAlejar"), QStringLiteral("Alejar"),
                               QKeySequence::ZoomOut, &VisorDocumento::Alejar);
    actTamanoReal = agrego_comando(QStringLiteral("actTamanoReal"), QStringLiteral("100 %"),
                                   QKeySequence(Qt::CTRL | Qt::Key_0), &VisorDocumento::TamanoReal);
    actAcercar = agrego_comando(QStringLiteral("actAcercar"), QStringLiteral("Acercar"),
                                QKeySequence::ZoomIn, &VisorDocumento::Acercar);
    barra->addActions({actImprimir, actGuardarPdf, actNavegador});
    barra->addSeparator();
    barra->addActions({actAlejar, actTamanoReal, actAcercar});

    // Records the outcome of the last load for espero_carga, so a load that finished before any
    // command ran is not waited for again.
    connect(vista, &QWebEngineView::loadFinished, this, [this](bool ok) { cargado_ = ok; });
    connect(vista, &QWebEngineView::titleChanged, this, [this](const QString &titulo) {
        setWindowTitle(QStringLiteral("Documento - ") + titulo);
    });
    vista->setUrl(QUrl::fromLocalFile(QFileInfo(ruta_).absoluteFilePath()));
    resize(900, 1000);
}

QAction *VisorDocumento::agrego_comando(const QString &nombre, const QString &texto,
                                        const QKeySequence &atajo,
                                        void (VisorDocumento::*comando)())
{
    auto *accion = new QAction(texto, this);
    accion->setObjectName(nombre);
    accion->setShortcut(atajo);
    connect(accion, &QAction::triggered, this, comando);
    return accion;
}

qreal VisorDocumento::zoom() const
{
    return vista->zoomFactor();
}

void VisorDocumento::Imprimir()
{
    QPrinter impresora(QPrinter::HighResolution);
    QPrintDialog dialogo(&impresora, this);
    if (dialogo.exec() == QDialog::Accepted)
        imprimo(impresora);
}

bool VisorDocumento::imprimo(QPrinter &impresora)
{
    // The load is awaited first. When it fails, espero_carga has already shown the message, so
    // only false is returned here.
    if (!espero_carga())
        return false;
    vista->print(&impresora);
    // print is asynchronous; its outcome arrives with printFinished, which is awaited for up to
    // two minutes.
    if (espero(vista, &QWebEngineView::printFinished, kEsperaImpresion))
        return true;
    mensaje_error(QStringLiteral("No se pudo imprimir el documento %1.").arg(ruta_));
    return false;
}

void VisorDocumento::GuardarPdf()
{
    QFileDialog dialogo(this, QStringLiteral("Guardar PDF"),
                        QDir::home().filePath(nombre_sugerido()),
                        QStringLiteral("Documentos PDF (*.pdf)"));
    dialogo.setObjectName(QStringLiteral("dialogoGuardarPdf"));
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    dialogo.setDefaultSuffix(QStringLiteral("pdf"));
    // Cancelling, or a dialog that returns no file, writes nothing. setDefaultSuffix adds ".pdf"
    // when the typed name has no suffix.
    if (dialogo.exec() == QDialog::Accepted && !dialogo.selectedFiles().isEmpty())
        guardo_pdf(dialogo.selectedFiles().constFirst());
}

bool VisorDocumento::guardo_pdf(const QString &destino)
{
    try {
        // Only std::runtime_error from the generator is caught and shown; the view's load state
        // plays no part here.
        GeneradorPdf().genero(ruta_, destino);
        return true;
    } catch (const std::runtime_error &error) {
        mensaje_error(QString::fromStdString(error.what()));
        return false;
    }
}

void VisorDocumento::AbrirNavegador()
{
    abro_archivo(ruta_);
}

void VisorDocumento::Acercar()
{
    pongo_zoom(zoom() * kPasoZoom);
}

void VisorDocumento::Alejar()
{
    pongo_zoom(zoom() / kPasoZoom);
}

void VisorDocumento::TamanoReal()
{
    pongo_zoom(1.0);
}

void VisorDocumento::pongo_zoom(qreal factor)
{
    // Example: from 5.0, Acercar gives 6.25, which is held at 5.0; from 0.25, Alejar gives 0.2,
    // which is held at 0.25.
    vista->setZoomFactor(qBound(kZoomMinimo, factor, kZoomMaximo));
}

bool VisorDocumento::espero_carga()
{
    // Waits only while no successful load has been seen; once cargado_ is true, later calls return
    // at once.
    if (!cargado_)
        cargado_ = espero(vista, &QWebEngineView::loadFinished, kEsperaCarga);
    if (!cargado_)
        mensaje_error(QStringLiteral("No se pudo mostrar el documento %1.").arg(ruta_));
    return cargado_;
}

QString VisorDocumento::nombre_sugerido() const
{
    const QString nombre = NombreArchivo::seguro(vista->title(), kLargoNombreSugerido);
    // When seguro returns an empty string, "Documento" is used instead, so the name is never just
    // ".pdf".
    return (nombre.isEmpty() ? QStringLiteral("Documento") : nombre) + QStringLiteral(".pdf");
}
