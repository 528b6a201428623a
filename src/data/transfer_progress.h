#pragma once

#include <QtGlobal>

#include <atomic>

// How far one network transfer has gone and whether the user asked it to stop. The transfer
// reports from the thread it runs on; the window that shows it reads and cancels from its own.
class TransferProgress
{
public:
    // Bytes moved so far and expected (0 when not known), both directions together; false once
    // the transfer was cancelled.
    bool avance(qint64 hecho, qint64 total);
    void cancelo();

    bool cancelado() const;
    qint64 hecho() const;
    qint64 total() const;

private:
    std::atomic<qint64> hecho_{0};
    std::atomic<qint64> total_{0};
    std::atomic<bool> cancelado_{false};
};
