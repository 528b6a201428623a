// The latency proxy in front of an echo server of the test: exact bytes, counted turns, the
// delay applied, going away with clients connected, and a target that refuses connections.
#include "echo_server.h"
#include "latency_proxy.h"
#include "tcp_test_client.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <memory>
#include <random>
#include <string>
#include <thread>

namespace {

using namespace std::chrono_literals;

class LatencyProxyTest : public ::testing::Test
{
protected:
    void SetUp() override { echo.startListening(); }

    EchoServer echo;
};

// Random bytes, every byte value among them.
std::string randomBytes(std::size_t size)
{
    std::mt19937 generator(20260105);
    std::uniform_int_distribution<int> byte(0, 255);
    std::string bytes(size, '\0');
    for (char &c : bytes)
        c = static_cast<char>(byte(generator));
    return bytes;
}

// Waits, within TcpTestClient::kWait, until the proxy has read bytes from its clients.
bool proxyReceived(const LatencyProxy &proxy, long long bytes)
{
    for (auto deadline = std::chrono::steady_clock::now() + TcpTestClient::kWait;
         std::chrono::steady_clock::now() < deadline; std::this_thread::sleep_for(1ms)) {
        if (proxy.bytesToServer() >= bytes)
            return true;
    }
    return false;
}

TEST_F(LatencyProxyTest, EachRequestAndAnswerTurnCountsOneRoundTrip)
{
    LatencyProxy proxy(echo.port());
    TcpTestClient first(proxy.port());
    TcpTestClient second(proxy.port());
    constexpr int kTurns = 20;
    long long bytes = 0;
    for (int turn = 0; turn < kTurns; ++turn) {
        for (TcpTestClient *client : {&first, &second}) {
            const std::string request = "consulta " + std::to_string(turn);
            ASSERT_EQ(client->exchange(request), request);
            bytes += static_cast<long long>(request.size());
        }
    }
    EXPECT_EQ(proxy.roundTrips(), 2 * kTurns);
    EXPECT_EQ(proxy.connections(), 2);
    EXPECT_EQ(proxy.bytesToServer(), bytes);
    EXPECT_EQ(proxy.bytesToClient(), bytes);

    proxy.resetCounts();
    EXPECT_EQ(proxy.roundTrips() + proxy.connections() + proxy.bytesToServer() +
                  proxy.bytesToClient(),
              0);
    ASSERT_EQ(first.exchange("otra"), "otra");
    EXPECT_EQ(proxy.roundTrips(), 1);
}

TEST_F(LatencyProxyTest, LargeStreamsArriveWholeAndInOrderBothWays)
{
    // More than the proxy holds per direction, so it stops reading for a while, and a client
    // that takes little at a time, so the proxy's writes to it end part-way.
    const std::string sent = randomBytes(9 * 1024 * 1024 + 7);
    LatencyProxy proxy(echo.port(), 1ms);
    TcpTestClient client(proxy.port(), 4096);
    auto sending = std::async(std::launch::async, [&] { return client.send(sent); });
    const std::string received = client.receive(sent.size());
    EXPECT_TRUE(sending.get());
    ASSERT_EQ(received.size(), sent.size());
    EXPECT_TRUE(received == sent);
    EXPECT_EQ(proxy.bytesToServer(), static_cast<long long>(sent.size()));
}

TEST_F(LatencyProxyTest, AnEndOfStreamTravelsBehindTheDataBothWays)
{
    LatencyProxy proxy(echo.port(), 20ms);
    TcpTestClient client(proxy.port());
    ASSERT_TRUE(client.send("últimas palabras"));
    client.endSending();
    EXPECT_EQ(client.receive(100), "últimas palabras");
    EXPECT_TRUE(client.closedByPeer());
}

TEST_F(LatencyProxyTest, ATurnTakesAtLeastTwiceTheDelay)
{
    LatencyProxy proxy(echo.port());
    TcpTestClient client(proxy.port());
    ASSERT_EQ(client.exchange("sin demora"), "sin demora");
    proxy.setDelay(50ms);
    EXPECT_EQ(proxy.delay(), 50ms);

    const auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(client.exchange("con demora"), "con demora");
    EXPECT_GE(std::chrono::steady_clock::now() - start, 100ms);
}

TEST_F(LatencyProxyTest, GoingAwayWithAClientConnectedClosesItAtOnce)
{
    auto proxy = std::make_unique<LatencyProxy>(echo.port());
    TcpTestClient client(proxy->port());
    ASSERT_EQ(client.exchange("hola"), "hola");
    // A chunk held for an hour must not keep the proxy from going.
    proxy->setDelay(1h);
    ASSERT_TRUE(client.send("retenido"));
    ASSERT_TRUE(proxyReceived(*proxy, 12));

    auto going = std::async(std::launch::async, [&proxy] { proxy.reset(); });
    ASSERT_EQ(going.wait_for(TcpTestClient::kWait), std::future_status::ready);
    EXPECT_TRUE(client.closedByPeer());
}

TEST_F(LatencyProxyTest, AClientVanishingMidStreamLeavesTheOthersServed)
{
    LatencyProxy proxy(echo.port(), 20ms);
    TcpTestClient staying(proxy.port());
    {
        // Its echo comes back after it has gone, so writing it to the client fails.
        TcpTestClient vanishing(proxy.port());
        ASSERT_TRUE(vanishing.send(std::string(100000, 'x')));
        ASSERT_TRUE(proxyReceived(proxy, 100000));
        vanishing.resetOnClose();
    }
    EXPECT_EQ(staying.exchange("sigo"), "sigo");
    TcpTestClient arriving(proxy.port());
    EXPECT_EQ(arriving.exchange("recién llegado"), "recién llegado");
}

TEST(LatencyProxyRefusedTest, TargetRefusingClosesTheClientAndTheProxyKeepsServing)
{
    EchoServer notListening;
    LatencyProxy proxy(notListening.port());
    TcpTestClient refused(proxy.port());
    EXPECT_TRUE(refused.closedByPeer());

    notListening.startListening();
    TcpTestClient served(proxy.port());
    EXPECT_EQ(served.exchange("después"), "después");
    EXPECT_EQ(proxy.connections(), 2);
}

}  // namespace
