#pragma once

#include <QString>

#include <functional>

class TransferProgress;

// Where the long network transfers (mail, downloads) are shown while they run. The window layer
// installs a progress dialog with a Cancel button; with none installed they run unseen on the
// calling thread.
class TransferDisplay
{
public:
    virtual ~TransferDisplay() = default;

    // Runs transferencia, which reports to progreso and throws nothing, and returns once it
    // ended. que tells the user what is being transferred.
    virtual void muestro(const QString &que, TransferProgress &progreso,
                         const std::function<void()> &transferencia) = 0;

    // The installed display; nullptr when none is.
    static TransferDisplay *installed();
    // Installs display (nullptr: none); returns the previous one.
    static TransferDisplay *install(TransferDisplay *display);
};
