#pragma once

#include "transfer_display.h"

// The progress dialog of the long network transfers, with "Cancelar" to stop them. The transfer
// runs on a worker thread while this thread's event loop keeps every window painted and the
// button alive: libcurl calls its progress function only about once a second while a server is
// silent, too seldom to drive the windows from there. The dialog is application-modal, so the
// user cannot start other work meanwhile, and shows itself only when a transfer lasts. Used from
// the user-interface thread.
class DialogoTransferencia : public TransferDisplay
{
public:
    void muestro(const QString &que, TransferProgress &progreso,
                 const std::function<void()> &transferencia) override;
};
