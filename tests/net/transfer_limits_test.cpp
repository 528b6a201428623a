/*
 * Tests how THttpsClient and TemplateDownload keep the installation's network limits: a stall
 * timeout and a maximum size, which the fixture sets to 2 seconds and 1048576 bytes. A peer that
 * stalls or sends without end must make both forms of Get fail with an empty body and a message
 * that names the cause and the url. An answer just under the limit must arrive whole. Only
 * transfers given a description are shown, and those can be cancelled. A last case checks which
 * setting texts count as limits and which fall back to defaults.
 */
#include "ehttperror.h"
#include "http_peer.h"
#include "installation_settings.h"
#include "net_test.h"
#include "recording_transfer_display.h"
#include "template_download.h"
#include "thttpsclient.h"

namespace {

// These messages spell out the limits set in SetUp, so the two must change together.
const QString kStalled = QStringLiteral("El servidor no respondió durante 2 segundos");
const QString kTooLarge =
    QStringLiteral("La transferencia supera el tamaño máximo permitido (1048576 bytes)");
const QString kCancelled = QStringLiteral("Transferencia cancelada por el usuario");

// Small limits, so that a stalled or endless answer ends within seconds.
class TransferLimitsTest : public NetTest
{
protected:
    void SetUp() override
    {
        NetTest::SetUp();
        setInstallationSetting(QStringLiteral("NetworkStallSeconds"), QStringLiteral("2"));
        setInstallationSetting(QStringLiteral("NetworkMaxBytes"), QStringLiteral("1048576"));
    }

    HttpPeer peer;
};

TEST_F(TransferLimitsTest, AStalledOrEndlessAnswerIsAnErrorWithAnEmptyBody)
{
    struct Case
    {
        // HttpPeer member that queues the misbehaving answer; it is called on peer before each
        // request.
        void (HttpPeer::*misbehave)();
        QString reason;
    };
    const Case cases[] = {{&HttpPeer::enqueueStall, kStalled},
                          {&HttpPeer::enqueueEndlessBody, kTooLarge}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.reason.toStdString());
        THttpsClient client;
        (peer.*c.misbehave)();
        // The QString form reports the failure through lastError and httpRes 404 and leaves Ss
        // empty.
        EXPECT_TRUE(client.Get(peer.url(QStringLiteral("/a"))).isEmpty());
        EXPECT_EQ(client.httpRes, 404);
        EXPECT_TRUE(client.Ss.isEmpty());
        EXPECT_EQ(client.lastError(),
                  c.reason + QStringLiteral(". Detalle: ") + peer.url(QStringLiteral("/a")));

        (peer.*c.misbehave)();
        // The QByteArray form throws EHttpError instead, and body must stay empty even when bytes
        // arrived before the limit hit.
        QByteArray body;
        try {
            client.Get(peer.url(QStringLiteral("/b")), body);
            // Reached only when Get returns without throwing.
            ADD_FAILURE() << "the request succeeded";
        } catch (const EHttpError &error) {
            EXPECT_EQ(error.message(),
                      c.reason + QStringLiteral(". Detalle: ") + peer.url(QStringLiteral("/b")));
        }
        EXPECT_TRUE(body.isEmpty());
    }
}

TEST_F(TransferLimitsTest, AnAnswerWithinTheLimitsArrivesWhole)
{
    // 1048376 bytes, just under the 1048576-byte limit.
    const QByteArray body(1048576 - 200, 'z');
    peer.enqueue(body);
    THttpsClient client;
    QByteArray received;
    client.Get(peer.url(QStringLiteral("/grande")), received);
    EXPECT_EQ(received, body);
}

TEST_F(TransferLimitsTest, AnEndlessTemplateIsNoTemplate)
{
    // The peer's base url as the vendor server, so fetch asks this peer for the template.
    setInstallationSetting(QStringLiteral("VendorWebServer"), peer.url(QString()));
    peer.enqueueEndlessBody();
    // An endless answer gives an empty template rather than a cut-off one.
    EXPECT_TRUE(TemplateDownload::fetch(QStringLiteral("coti.html")).isEmpty());
}

TEST_F(TransferLimitsTest, OnlyTransfersGivenATextAreShownAndTheUserCanCancelThem)
{
    RecordingTransferDisplay display;
    THttpsClient client;
    // No showProgress text, so the display records nothing.
    client.Get(peer.url(QStringLiteral("/silenciosa")));
    EXPECT_TRUE(display.descriptions().isEmpty());

    setInstallationSetting(QStringLiteral("VendorWebServer"), peer.url(QString()));
    peer.enqueue(QByteArrayLiteral("<html/>"));
    // TemplateDownload describes its transfer itself, from the file name.
    EXPECT_EQ(TemplateDownload::fetch(QStringLiteral("coti.html")), QByteArrayLiteral("<html/>"));
    EXPECT_EQ(display.descriptions(),
              QStringList{QStringLiteral("Descargando la plantilla coti.html")});

    // From here on the display cancels whatever it shows; the stalled answer keeps the request
    // open so that it gets cancelled.
    display.cancelsEveryTransfer = true;
    peer.enqueueStall();
    client.showProgress(QStringLiteral("Descargando"));
    EXPECT_TRUE(client.Get(peer.url(QStringLiteral("/c"))).isEmpty());
    EXPECT_TRUE(client.lastError().startsWith(kCancelled)) << client.lastError().toStdString();
    // With cancelling still on, the template fetch also comes back empty.
    EXPECT_TRUE(TemplateDownload::fetch(QStringLiteral("coti.html")).isEmpty());
}

using InstallationLimitsTest = NetTest;

TEST_F(InstallationLimitsTest, LimitsThatAreNotPositiveWholeNumbersTakeTheDefaults)
{
    // Each text goes into both settings. Only positive whole numbers are taken, with surrounding
    // spaces ignored, so " 12 " gives 12. "0", "-5", "diez", "1e9" and the empty text give 30
    // seconds and 33554432 bytes.
    const struct
    {
        QString value;
        int seconds;
        qint64 bytes;
    } cases[] = {{QStringLiteral("7"), 7, 7},
                 {QStringLiteral(" 12 "), 12, 12},
                 {QStringLiteral("0"), 30, 33554432},
                 {QStringLiteral("-5"), 30, 33554432},
                 {QStringLiteral("diez"), 30, 33554432},
                 {QStringLiteral("1e9"), 30, 33554432},
                 {QString(), 30, 33554432}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.value.toStdString());
        setInstallationSetting(QStringLiteral("NetworkStallSeconds"), c.value);
        setInstallationSetting(QStringLiteral("NetworkMaxBytes"), c.value);
        EXPECT_EQ(InstallationSettings::networkStallSeconds(), c.seconds);
        EXPECT_EQ(InstallationSettings::networkMaxBytes(), c.bytes);
    }
}

}  // namespace
