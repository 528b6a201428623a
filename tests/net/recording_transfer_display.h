#pragma once

#include "transfer_display.h"

#include <QStringList>

// The transfer display of the tests, installed while it lives: runs every shown transfer on the
// calling thread, keeps what each was described as, and cancels them first when told to.
class RecordingTransferDisplay : public TransferDisplay
{
public:
    RecordingTransferDisplay();
    ~RecordingTransferDisplay() override;
    RecordingTransferDisplay(const RecordingTransferDisplay &) = delete;
    RecordingTransferDisplay &operator=(const RecordingTransferDisplay &) = delete;

    void muestro(const QString &que, TransferProgress &progreso,
                 const std::function<void()> &transferencia) override;

    const QStringList &descriptions() const { return descriptions_; }

    bool cancelsEveryTransfer = false;

private:
    TransferDisplay *previous_;
    QStringList descriptions_;
};
