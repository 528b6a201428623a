/*
 * Renders the document callback into a temporary HTML file and loads that file in the web view.
 * pido_refresco arms the single-shot timer; its timeout and showEvent both call refresco. refresco
 * sets en_el_motor_ while a load is in flight and sets pendiente_ for requests that arrive
 * meanwhile. cargada runs when the load ends or the render process dies: it clears the flag and
 * runs the pending refresh, or else restores the scroll position and emits refrescada.
 */
#include "vista_previa.h"

#include "document_folder.h"
#include "html_charset.h"
#include "motor_web.h"

#include <QDir>
#include <QUrl>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineView>

#include <stdexcept>

VistaPrevia::VistaPrevia(Documento documento, QWidget *parent)
    : QWidget(parent), vista(new QWebEngineView(this)), documento_(std::move(documento))
{
    setObjectName(QStringLiteral("VistaPrevia"));
    vista->setObjectName(QStringLiteral("vista"));
    vista->setPage(new QWebEnginePage(MotorWeb::perfil(), vista));
    vista->setZoomFactor(0.8);
    auto *disposicion = new QVBoxLayout(this);
    disposicion->setContentsMargins(0, 0, 0, 0);
    disposicion->addWidget(vista);
    espera_.setSingleShot(true);
    espera_.setInterval(kIntervalo);
    connect(&espera_, &QTimer::timeout, this, &VistaPrevia::refresco);
    connect(vista, &QWebEngineView::loadFinished, this, &VistaPrevia::cargada);
    // A crashed render process is handled as a failed load, so en_el_motor_ is cleared and later
    // refreshes are not blocked.
    connect(vista->page(), &QWebEnginePage::renderProcessTerminated, this,
            [this] { cargada(false); });
}

void VistaPrevia::pido_refresco()
{
    // A timer that is already running is not restarted, so a change made while it waits is picked
    // up at its timeout, at most kIntervalo after the first change.
    if (isVisible() && !espera_.isActive())
        espera_.start();
}

void VistaPrevia::showEvent(QShowEvent *evento)
{
    QWidget::showEvent(evento);
    refresco();
}

void VistaPrevia::refresco()
{
    espera_.stop();
    if (en_el_motor_) {
        pendiente_ = true;
        return;
    }
    en_el_motor_ = true;
    try {
        muestro(documento_());
    } catch (const std::exception &error) {
        muestro_error(QString::fromUtf8(error.what()));
    }
}

void VistaPrevia::muestro(const QString &html)
{
    if (!pagina_.isOpen()) {
        pagina_.setFileTemplate(QDir(DocumentFolder::path())
                                    .filePath(QStringLiteral("vista-previa-XXXXXX.html")));
        if (!pagina_.open())
            throw std::runtime_error(pagina_.errorString().toStdString());
    }
    const QByteArray bytes = HtmlCharset::declareUtf8(html).toUtf8();
    // The same file is truncated, rewritten and flushed, so the engine reads the whole new page
    // rather than a mix with the previous one.
    if (!pagina_.resize(0) || !pagina_.seek(0) || pagina_.write(bytes) != bytes.size()
        || !pagina_.flush())
        throw std::runtime_error(pagina_.errorString().toStdString());
    // The scroll position is taken before the reload so that cargada can return the reader to it.
    desplazamiento_ = vista->page()->scrollPosition();
    vista->load(QUrl::fromLocalFile(pagina_.fileName()));
}

void VistaPrevia::muestro_error(const QString &motivo)
{
    vista->setHtml(QStringLiteral("<!DOCTYPE html><html lang=\"es\"><meta charset=\"utf-8\">"
                                  "<body><p>No se puede mostrar la vista previa: %1</p></body>"
                                  "</html>")
                       .arg(motivo.toHtmlEscaped()));
}

void VistaPrevia::cargada(bool completa)
{
    en_el_motor_ = false;
    // A page that is already outdated gets no scroll restore and no refrescada; only the newest
    // page does.
    if (pendiente_) {
        pendiente_ = false;
        refresco();
        return;
    }
    if (!completa)
        return;
    // A null point means the page was at the top, where no script is needed.
    if (!desplazamiento_.isNull()) {
        vista->page()->runJavaScript(QStringLiteral("window.scrollTo(%1, %2);")
                                         .arg(desplazamiento_.x())
                                         .arg(desplazamiento_.y()),
                                     QWebEngineScript::ApplicationWorld);
    }
    emit refrescada();
}
