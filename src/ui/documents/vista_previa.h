#pragma once

#include <QTemporaryFile>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <functional>

class QWebEngineView;

// "Vista previa": a document the window is editing, as it will be rendered, made again shortly
// after each change while the pane shows (at most once per kIntervalo, so continuous typing is
// followed too). Making the page's HTML is quick work on the window's thread; the web engine
// lays it out and paints it in its own process, so typing never waits for it. One page is in the
// engine at a time: changes made meanwhile are shown when it is done. A document that cannot be
// made shows why in the pane, not in a message box.
class VistaPrevia : public QWidget
{
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds kIntervalo{120};

    // The HTML of the document as it is now; may raise std::exception with the reason.
    using Documento = std::function<QString()>;

    explicit VistaPrevia(Documento documento, QWidget *parent = nullptr);

    // Something shown in the document changed: it is made again soon, if the pane shows.
    void pido_refresco();
    // Makes the document again now and hands it to the engine.
    void refresco();

    QWebEngineView *vista;

signals:
    // The engine finished showing the latest document.
    void refrescada();

protected:
    void showEvent(QShowEvent *evento) override;

private:
    // The page as a file of the user's document folder, rewritten on each refresh.
    void muestro(const QString &html);
    void muestro_error(const QString &motivo);
    void cargada(bool completa);

    Documento documento_;
    QTimer espera_;
    QTemporaryFile pagina_;
    QPointF desplazamiento_;
    bool en_el_motor_ = false;
    bool pendiente_ = false;
};
