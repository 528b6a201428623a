/*
 * Puts one libcurl transfer under the installation's stall and size limits and lets the user
 * cancel it. The constructor sets libcurl's connect, server-response and low-speed timeouts to the
 * stall time and registers onProgress as the progress callback. The caller's write callback feeds
 * admits, and perform runs curl_easy_perform, inside the installed display when there is one.
 * Afterwards, failure turns the flags the callbacks set into the message the user reads.
 */
#include "curl_transfer_guard.h"

#include "installation_settings.h"
#include "transfer_display.h"

#include <curl/curl.h>

namespace {

// libcurl passes the download total, bytes downloaded, upload total and bytes uploaded; any
// nonzero return aborts the transfer with CURLE_ABORTED_BY_CALLBACK.
int progressFunction(void *guard, curl_off_t toReceive, curl_off_t received, curl_off_t toSend,
                     curl_off_t sent)
{
    return static_cast<CurlTransferGuard *>(guard)->onProgress(received, toReceive, sent, toSend)
               ? 0
               : 1;
}

}  // namespace

CurlTransferGuard::CurlTransferGuard(void *curl)
    : curl_(curl),
      stallSeconds_(InstallationSettings::networkStallSeconds()),
      maxBytes_(InstallationSettings::networkMaxBytes())
{
    CURL *handle = curl_;
    const long seconds = stallSeconds_;
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, seconds);
    curl_easy_setopt(handle, CURLOPT_SERVER_RESPONSE_TIMEOUT, seconds);
    // Fewer than one byte per second for the whole stall time counts as a stall. For example, with
    // 30 seconds, a transfer that moves nothing for 30 seconds times out.
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, seconds);
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, progressFunction);
    curl_easy_setopt(handle, CURLOPT_XFERINFODATA, this);
    sinceProgress_.start();
}

bool CurlTransferGuard::admits(size_t bytes)
{
    received_ += static_cast<qint64>(bytes);
    tooLarge_ = tooLarge_ || received_ > maxBytes_;
    return !tooLarge_;
}

bool CurlTransferGuard::onProgress(qint64 received, qint64 toReceive, qint64 sent, qint64 toSend)
{
    // Any change in the total of bytes moved counts as progress and restarts the stall timer.
    if (received + sent != moved_) {
        moved_ = received + sent;
        noteReply();
    }
    // The upload size is checked here and the download size in admits; once raised, the flag stays
    // set.
    tooLarge_ = tooLarge_ || sent > maxBytes_ || toSend > maxBytes_;
    stalled_ = stalled_ || sinceProgress_.hasExpired(stallSeconds_ * qint64(1000));
    return progress_.avance(moved_, toReceive + toSend) && !tooLarge_ && !stalled_;
}

void CurlTransferGuard::noteReply()
{
    sinceProgress_.restart();
}

int CurlTransferGuard::perform(const QString &que)
{
    CURLcode code = CURLE_OK;
    const auto transfer = [this, &code] { code = curl_easy_perform(static_cast<CURL *>(curl_)); };
    TransferDisplay *display = que.isEmpty() ? nullptr : TransferDisplay::installed();
    if (display != nullptr)
        display->muestro(que, progress_, transfer);
    else
        transfer();
    CURL *handle = curl_;
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 1L);  // the handle may outlive the guard
    curl_easy_setopt(handle, CURLOPT_XFERINFODATA, nullptr);
    return code;
}

QString CurlTransferGuard::failure(int code) const
{
    if (tooLarge_)
        return QStringLiteral("La transferencia supera el tamaño máximo permitido (%1 bytes)")
            .arg(maxBytes_);
    if (cancelled())
        return QStringLiteral("Transferencia cancelada por el usuario");
    // CURLE_OPERATION_TIMEDOUT comes from the libcurl timeouts set in the constructor, and it is
    // reported with the same sentence as a stall seen by the callback. The checks run in a fixed
    // order: size first, then cancellation, then the stall.
    if (stalled_ || code == CURLE_OPERATION_TIMEDOUT)
        return QStringLiteral("El servidor no respondió durante %1 segundos").arg(stallSeconds_);
    return {};
}
