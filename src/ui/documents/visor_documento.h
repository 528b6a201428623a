#pragma once

#include <QMainWindow>
#include <QString>

class QAction;
class QPrinter;
class QWebEngineView;

// "Documento": shows an HTML document of the program as a browser would, with "Imprimir" (the
// system's print dialog), "Guardar PDF…", "Abrir en el navegador" (the desktop's program) and
// zoom. Each command waits for the document to be loaded (for a bounded time); failures are
// told to the user in a message box.
class VisorDocumento : public QMainWindow
{
    Q_OBJECT

public:
    static constexpr qreal kZoomMinimo = 0.25;
    static constexpr qreal kZoomMaximo = 5.0;
    static constexpr qreal kPasoZoom = 1.25;

    explicit VisorDocumento(QString ruta, QWidget *parent = nullptr);

    const QString &ruta() const { return ruta_; }
    qreal zoom() const;

    // The commands of the tool bar.
    void Imprimir();
    void GuardarPdf();
    void AbrirNavegador();
    void Acercar();
    void Alejar();
    void TamanoReal();

    // Prints the document on the printer; false (and the user told) when it could not.
    bool imprimo(QPrinter &impresora);
    // Writes the document's PDF to the file; false (and the user told) when it could not.
    bool guardo_pdf(const QString &destino);
    // Whether the document is loaded, waiting for it for a bounded time.
    bool espero_carga();

    QWebEngineView *vista;
    QAction *actImprimir;
    QAction *actGuardarPdf;
    QAction *actNavegador;
    QAction *actAcercar;
    QAction *actAlejar;
    QAction *actTamanoReal;

private:
    QAction *agrego_comando(const QString &nombre, const QString &texto,
                            const QKeySequence &atajo, void (VisorDocumento::*comando)());
    void pongo_zoom(qreal factor);
    // A file name for the PDF made from the document's title.
    QString nombre_sugerido() const;

    QString ruta_;
    bool cargado_ = false;
};
