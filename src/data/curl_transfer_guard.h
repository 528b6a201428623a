#pragma once

#include "transfer_progress.h"

#include <QElapsedTimer>
#include <QString>

#include <cstddef>

// The limits every libcurl transfer of the program (HTTP(S) and SMTP) runs under, read from the
// installation when the guard is made: it is abandoned after NetworkStallSeconds without
// progress (connecting, waiting for an answer or moving data) and once it moves more than
// NetworkMaxBytes in either direction; the user can cancel it while it is shown. curl is the
// transfer's CURL handle.
class CurlTransferGuard
{
public:
    explicit CurlTransferGuard(void *curl);
    CurlTransferGuard(const CurlTransferGuard &) = delete;
    CurlTransferGuard &operator=(const CurlTransferGuard &) = delete;

    // Counts bytes more received; false (and the transfer marked too large) when they pass the
    // size limit.
    bool admits(size_t bytes);
    // libcurl's progress: the progress seam is told, and false stops the transfer (cancelled,
    // too much sent, or stalled: this also ends the waits libcurl starts after a failure, such
    // as SMTP's farewell to a server that stopped answering).
    bool onProgress(qint64 received, qint64 toReceive, qint64 sent, qint64 toSend);
    // The server said something that moved bytes do not count (an SMTP reply): progress.
    void noteReply();
    // Runs the transfer (curl_easy_perform) and returns its CURLcode; shown under que by the
    // installed display, or unseen when que is empty or no display is installed.
    int perform(const QString &que);

    bool cancelled() const { return progress_.cancelado(); }
    // Why the transfer ended with this CURLcode, in Spanish, when it was cancelled, stalled or
    // too large; empty for any other ending.
    QString failure(int code) const;

private:
    void *curl_;
    int stallSeconds_;
    qint64 maxBytes_;
    qint64 received_ = 0;
    qint64 moved_ = 0;
    QElapsedTimer sinceProgress_;
    bool tooLarge_ = false;
    bool stalled_ = false;
    TransferProgress progress_;
};
