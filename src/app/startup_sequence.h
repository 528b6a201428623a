#pragma once

#include <QStringList>

#include <memory>

class Desktop;
class DocumentViewer;
class MessageSink;
class TransferDisplay;
class Tprincipal;
class Tt;

// One run of the program: main window, splash, start-up form, then the event loop.
//
// The environment variable QM_QUIT_AFTER_STARTUP=1 makes an unattended run for tests and
// benchmarks: messages go to the log only (no boxes) and the program quits on the first turn
// of its event loop.
class StartupSequence
{
public:
    // arguments: the program's arguments without the program itself.
    explicit StartupSequence(QStringList arguments);
    ~StartupSequence();

    // The program's exit code: 1 when a database could not be opened.
    int run();

private:
    static bool quitAfterStartup();
    void installUserInterface();

    QStringList arguments_;
    std::unique_ptr<MessageSink> messageBoxes_;
    std::unique_ptr<Desktop> desktop_;
    std::unique_ptr<DocumentViewer> viewer_;
    std::unique_ptr<TransferDisplay> transfers_;
    std::unique_ptr<Tt> startupForm_;  // holds the shared objects: released after the windows
    std::unique_ptr<Tprincipal> mainWindow_;
};
