#pragma once

#include <poll.h>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <vector>

// One client connection of the latency proxy and its connection to the target: each chunk read
// from one side is written to the other once its delay has passed, in order, resuming partial
// writes; an end of stream travels the same way as a half close. Non-blocking sockets, driven by
// the proxy's poll loop; owns and closes both sockets.
class ProxiedConnection
{
public:
    using Clock = std::chrono::steady_clock;

    // Traffic of every connection of a proxy, read from other threads.
    struct Counters
    {
        std::atomic<long long> roundTrips{0};
        std::atomic<long long> bytesToServer{0};
        std::atomic<long long> bytesToClient{0};
    };

    // server is a socket whose connect() is still in progress (or already connected).
    ProxiedConnection(int client, int server);
    ~ProxiedConnection();
    ProxiedConnection(const ProxiedConnection &) = delete;
    ProxiedConnection &operator=(const ProxiedConnection &) = delete;

    // Appends this connection's two poll entries (client, then server) and brings wakeUp
    // forward to the moment its next held chunk falls due.
    void addPollEntries(std::vector<pollfd> &entries, Clock::time_point now,
                        std::optional<Clock::time_point> &wakeUp) const;
    // Acts on the revents of the two entries added last time; chunks read now are held for delay.
    void handle(const pollfd *clientAndServer, Clock::time_point now, Clock::duration delay,
                Counters &counters);
    // Both directions ended, or one side failed (the other is then dropped as well).
    bool closed() const;

private:
    // Bytes read from one side and when they may go to the other; empty bytes end the stream.
    struct Chunk
    {
        Clock::time_point due;
        std::string bytes;
    };

    struct Direction
    {
        int from;
        int to;
        std::deque<Chunk> held{};
        std::size_t heldBytes = 0;
        std::size_t frontWritten = 0;
        bool sourceEnded = false;
        bool finished = false;

        short sourceEvents() const;
        short destinationEvents(Clock::time_point now) const;
    };

    void finishConnecting();
    // Reads one chunk from the direction's source; the number of bytes read.
    std::size_t receive(Direction &direction, Clock::time_point due);
    // Writes the due chunks while the destination takes them; the number of bytes written.
    std::size_t forward(Direction &direction, Clock::time_point now);

    int client_;
    int server_;
    bool connecting_ = true;
    bool failed_ = false;
    // Client data reached the server and no answer has come back since.
    bool awaitingAnswer_ = false;
    Direction toServer_;
    Direction toClient_;
};
