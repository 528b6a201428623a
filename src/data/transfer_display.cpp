/*
 * Holds the installed display in one file-level pointer without owning it; install swaps it and
 * returns the previous one so a caller can put it back.
 */
#include "transfer_display.h"

namespace {

TransferDisplay *installedDisplay = nullptr;

}  // namespace

TransferDisplay *TransferDisplay::installed()
{
    return installedDisplay;
}

TransferDisplay *TransferDisplay::install(TransferDisplay *display)
{
    TransferDisplay *previous = installedDisplay;
    installedDisplay = display;
    return previous;
}
