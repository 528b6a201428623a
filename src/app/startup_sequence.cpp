/*
 * Runs one start-up: it removes old documents and installs the user interface's services unless
 * the run is unattended. It shows a splash while the start-up form connects the databases, then
 * shows the main window and enters the event loop. The services are reached through global
 * setters, so the destructor unsets them before the member objects that back them are destroyed.
 */
#include "startup_sequence.h"

#include "desktop_actions.h"
#include "document_display.h"
#include "document_folder.h"
#include "dialogo_transferencia.h"
#include "mensajes.h"
#include "qt_message_sink.h"
#include "system_desktop.h"
#include "tfrm_inicio.h"
#include "tprincipal.h"
#include "tt.h"
#include "visor_en_ventanas.h"

#include <QApplication>
#include <QTimer>

#include <utility>

StartupSequence::StartupSequence(QStringList arguments)
    : arguments_(std::move(arguments))
{
}

StartupSequence::~StartupSequence()
{
    set_message_sink(nullptr);
    set_desktop(nullptr);
    set_document_viewer(nullptr);
    TransferDisplay::install(nullptr);
}

int StartupSequence::run()
{
    DocumentFolder::removeOldDocuments();
    const bool unattended = quitAfterStartup();
    if (!unattended)
        installUserInterface();

    mainWindow_ = std::make_unique<Tprincipal>();
    auto splash = std::make_unique<TfrmInicio>();
    splash->show();
    // The event loop is not running yet, so repaint draws the splash now, before FormCreate blocks
    // on the connections.
    splash->repaint();

    startupForm_ = std::make_unique<Tt>(arguments_);
    // On failure the splash is destroyed on return and the main window is never shown.
    if (!startupForm_->FormCreate())
        return 1;
    splash.reset();

    mainWindow_->show();
    if (unattended)
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    return QApplication::exec();
}

bool StartupSequence::quitAfterStartup()
{
    // An unset or non-numeric value reads as 0, so only a value equal to 1 selects the unattended
    // run.
    return qEnvironmentVariableIntValue("QM_QUIT_AFTER_STARTUP") == 1;
}

// Message boxes, the desktop's open and print actions, the document viewer and the progress of
// long network transfers; an unattended run has none of them.
void StartupSequence::installUserInterface()
{
    messageBoxes_ = std::make_unique<QtMessageSink>();
    set_message_sink(messageBoxes_.get());
    desktop_ = std::make_unique<SystemDesktop>();
    set_desktop(desktop_.get());
    viewer_ = std::make_unique<VisorEnVentanas>();
    set_document_viewer(viewer_.get());
    transfers_ = std::make_unique<DialogoTransferencia>();
    TransferDisplay::install(transfers_.get());
}
