/*
 * Installs itself as the transfer display on construction and puts back the previous one on
 * destruction, so instances must be destroyed in reverse order of creation.
 */
#include "recording_transfer_display.h"

#include "transfer_progress.h"

RecordingTransferDisplay::RecordingTransferDisplay() : previous_(TransferDisplay::install(this)) {}

RecordingTransferDisplay::~RecordingTransferDisplay()
{
    TransferDisplay::install(previous_);
}

void RecordingTransferDisplay::muestro(const QString &que, TransferProgress &progreso,
                                       const std::function<void()> &transferencia)
{
    descriptions_ << que;
    if (cancelsEveryTransfer)
        progreso.cancelo();
    transferencia();
}
