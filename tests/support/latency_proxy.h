#pragma once

#include "proxied_connection.h"

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <netinet/in.h>

// A TCP proxy on a free port of 127.0.0.1 standing in for the office network between a
// workstation and a server: it forwards every connection to the target and holds each chunk for
// a one-way delay in each direction, so a request and its answer cost twice the delay. It
// counts round trips (client data followed by an answer from the server, per connection),
// connections and bytes each way. Runs on a thread of its own; the accessors may be called
// from any thread. Going away closes every connection at once, whatever is still held.
class LatencyProxy
{
public:
    // Throws std::system_error when the listening socket cannot be made.
    explicit LatencyProxy(int targetPort, std::chrono::milliseconds delay = {},
                          const std::string &targetAddress = "127.0.0.1");
    ~LatencyProxy();
    LatencyProxy(const LatencyProxy &) = delete;
    LatencyProxy &operator=(const LatencyProxy &) = delete;

    int port() const { return port_; }

    // Applies to the chunks read from now on.
    void setDelay(std::chrono::milliseconds delay);
    std::chrono::milliseconds delay() const;

    long long roundTrips() const;
    long long connections() const;
    long long bytesToServer() const;
    long long bytesToClient() const;
    void resetCounts();

private:
    void serve();
    void acceptClient();
    // A socket connecting to the target, or -1 when the connection failed at once.
    int connectToTarget() const;

    sockaddr_in target_{};
    int listener_ = -1;
    int wakeUp_[2] = {-1, -1};
    int port_ = 0;
    std::atomic<long long> delayMilliseconds_;
    std::atomic<long long> connections_{0};
    ProxiedConnection::Counters counters_;
    std::vector<std::unique_ptr<ProxiedConnection>> open_;
    std::thread thread_;
};
