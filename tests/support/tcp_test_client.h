#pragma once

#include <chrono>
#include <string>
#include <string_view>

// A blocking TCP client of 127.0.0.1 for the tests of the latency proxy. Every wait is bounded,
// so a fault fails the test instead of hanging it.
class TcpTestClient
{
public:
    static constexpr std::chrono::seconds kWait{10};

    // Throws std::system_error when the port cannot be reached. A small receiveBuffer (bytes)
    // makes the peer's writes end part-way.
    explicit TcpTestClient(int port, int receiveBuffer = 0);
    ~TcpTestClient();
    TcpTestClient(const TcpTestClient &) = delete;
    TcpTestClient &operator=(const TcpTestClient &) = delete;

    // False when the connection failed before every byte went out.
    bool send(std::string_view bytes);
    // Up to size bytes: fewer when the stream ends or kWait passes without progress.
    std::string receive(std::size_t size);
    // Ends this side's stream; receiving goes on.
    void endSending();
    // Going away resets the connection instead of ending it in order, as a crashed peer does.
    void resetOnClose();
    // Sends request and receives as many bytes as it has: one turn with an echo server.
    std::string exchange(std::string_view request);
    // The peer ended the connection (an orderly end or a reset) within kWait.
    bool closedByPeer();

private:
    bool readable();

    int socket_;
};
