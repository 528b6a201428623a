/*
 * Every value is an atomic, so the transfer thread writes the counts while the window thread reads
 * them and sets the cancel flag without a lock.
 */
#include "transfer_progress.h"

bool TransferProgress::avance(qint64 hecho, qint64 total)
{
    hecho_ = hecho;
    total_ = total;
    // Returning the negated flag lets the transfer stop at its next report.
    return !cancelado();
}

void TransferProgress::cancelo()
{
    cancelado_ = true;
}

bool TransferProgress::cancelado() const
{
    return cancelado_;
}

qint64 TransferProgress::hecho() const
{
    return hecho_;
}

qint64 TransferProgress::total() const
{
    return total_;
}
