#include "generador_pdf.h"

#include "margenes_pagina.h"
#include "motor_web.h"

#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QSaveFile>
#include <QTimer>
#include <QUrl>
#include <QWebEnginePage>

#include <memory>
#include <stdexcept>
#include <utility>

namespace {

[[noreturn]] void fallo(const QString &texto)
{
    throw std::runtime_error(texto.toStdString());
}

// The document's text, read only from a regular file (a pipe or a device could block).
QString texto_de(const QString &html)
{
    QFile archivo(html);
    if (!QFileInfo(html).isFile() || !archivo.open(QIODevice::ReadOnly))
        fallo(QStringLiteral("No se puede leer el documento %1 para generar el PDF.").arg(html));
    return QString::fromUtf8(archivo.readAll());
}

QPageLayout pagina_de(const QString &texto)
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                       MargenesPagina::de_html(texto), QPageLayout::Millimeter);
}

// The page of the last document printed whole, kept for the next: loading a document into a
// page the engine already runs saves starting a renderer for each PDF. A document being printed
// has the page to itself (a PDF asked for meanwhile gets a page of its own), and a page that
// failed or ran out of time is dropped. The kept page goes before the application's profile.
QWebEnginePage *&pagina_guardada()
{
    static QWebEnginePage *pagina = nullptr;
    return pagina;
}

void borro_pagina_guardada()
{
    delete std::exchange(pagina_guardada(), nullptr);
}

std::unique_ptr<QWebEnginePage> tomo_pagina()
{
    QWebEnginePage *guardada = std::exchange(pagina_guardada(), nullptr);
    return std::unique_ptr<QWebEnginePage>(guardada != nullptr
                                               ? guardada
                                               : new QWebEnginePage(MotorWeb::perfil()));
}

void guardo_pagina(std::unique_ptr<QWebEnginePage> pagina)
{
    static const bool borrado_al_salir = [] {
        qAddPostRoutine(borro_pagina_guardada);
        return true;
    }();
    Q_UNUSED(borrado_al_salir);
    if (pagina_guardada() == nullptr)
        pagina_guardada() = pagina.release();
}

// What the engine answered: nothing yet, a failure, or the PDF.
struct Resultado
{
    bool terminado = false;
    QString error;
    QByteArray pdf;
};

} // namespace

GeneradorPdf::GeneradorPdf(std::chrono::milliseconds plazo) : plazo_(plazo) {}

QByteArray GeneradorPdf::pdf_de(const QString &html) const
{
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()) == nullptr)
        fallo(QStringLiteral("No se puede generar el PDF: el programa no tiene interfaz gráfica."));
    const QPageLayout pagina = pagina_de(texto_de(html));

    Resultado resultado;
    QEventLoop espera;
    QTimer plazo;
    plazo.setSingleShot(true);
    QObject::connect(&plazo, &QTimer::timeout, &espera, &QEventLoop::quit);
    std::unique_ptr<QWebEnginePage> pagina_motor = tomo_pagina();
    QWebEnginePage &documento = *pagina_motor;
    QObject::connect(&documento, &QWebEnginePage::loadFinished, &espera, [&](bool cargado) {
        if (!cargado) {
            resultado = {true, QStringLiteral("el motor no pudo mostrar el documento"), {}};
            espera.quit();
            return;
        }
        documento.printToPdf(
            [&](const QByteArray &pdf) {
                resultado = {true, pdf.isEmpty() ? QStringLiteral("el motor no produjo páginas")
                                                 : QString(),
                             pdf};
                espera.quit();
            },
            pagina);
    });
    documento.load(QUrl::fromLocalFile(QFileInfo(html).absoluteFilePath()));
    plazo.start(plazo_);
    espera.exec(QEventLoop::ExcludeUserInputEvents);
    if (!resultado.terminado)
        fallo(QStringLiteral("El PDF de %1 no se terminó de generar en %2 segundos.")
                  .arg(html)
                  .arg(std::chrono::duration<double>(plazo_).count()));
    if (!resultado.error.isEmpty())
        fallo(QStringLiteral("No se pudo generar el PDF de %1: %2.").arg(html, resultado.error));
    guardo_pagina(std::move(pagina_motor));
    return resultado.pdf;
}

void GeneradorPdf::genero(const QString &html, const QString &pdf) const
{
    const QByteArray bytes = pdf_de(html);
    QSaveFile archivo(pdf);
    if (!archivo.open(QIODevice::WriteOnly) || archivo.write(bytes) != bytes.size()
        || !archivo.commit())
        fallo(QStringLiteral("No se pudo grabar el PDF %1: %2").arg(pdf, archivo.errorString()));
}
