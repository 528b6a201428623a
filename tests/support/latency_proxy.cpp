/*
 * A single thread runs a ppoll loop over a wake-up pipe, the listening socket and two entries per
 * open ProxiedConnection. Each pass asks every connection for its entries and its earliest due
 * moment, then waits for an event or that moment. Each connection then handles its entries with
 * the current delay and the shared counters, closed connections are dropped, and a waiting client
 * is accepted. The delay and the connection count are atomics. The destructor wakes the loop
 * through the pipe, joins the thread, and destroys the connections before closing its own
 * descriptors.
 */
#include "latency_proxy.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

namespace {

[[noreturn]] void throwSystemError(const char *what)
{
    throw std::system_error(errno, std::generic_category(), what);
}

// Small chunks go out as they come, as the database client and server expect.
void sendAtOnce(int socket)
{
    const int on = 1;
    ::setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
}

// Reports EINVAL itself, because inet_pton does not set errno when the text is malformed.
sockaddr_in loopbackAddress(const std::string &address, int port)
{
    sockaddr_in result{};
    result.sin_family = AF_INET;
    result.sin_port = htons(static_cast<uint16_t>(port));
    if (::inet_pton(AF_INET, address.c_str(), &result.sin_addr) != 1)
        throw std::system_error(EINVAL, std::generic_category(), "target address " + address);
    return result;
}

// Binds port 0 so the kernel picks a free port, which is written to *port.
int listeningSocket(int *port)
{
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (socket < 0)
        throwSystemError("proxy socket");
    sockaddr_in address = loopbackAddress("127.0.0.1", 0);
    socklen_t length = sizeof address;
    if (::bind(socket, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0 ||
        ::listen(socket, SOMAXCONN) != 0 ||
        ::getsockname(socket, reinterpret_cast<sockaddr *>(&address), &length) != 0) {
        // errno is saved before close, which could overwrite it, so the exception names the call
        // that failed.
        const int error = errno;
        ::close(socket);
        throw std::system_error(error, std::generic_category(), "proxy listening socket");
    }
    *port = ntohs(address.sin_port);
    return socket;
}

// The wait until moment, for ppoll: finer than poll's milliseconds, which would add up to one
// to every delay.
timespec timeUntil(ProxiedConnection::Clock::time_point moment)
{
    // A moment already passed gives a zero wait, so ppoll returns at once. For example, a moment
    // 1.5 s ahead gives {1, 500000000}.
    const auto wait = std::max(std::chrono::nanoseconds::zero(),
                               std::chrono::nanoseconds(moment - ProxiedConnection::Clock::now()));
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(wait);
    return {static_cast<time_t>(seconds.count()), static_cast<long>((wait - seconds).count())};
}

}  // namespace

LatencyProxy::LatencyProxy(int targetPort, std::chrono::milliseconds delay,
                           const std::string &targetAddress)
    : target_(loopbackAddress(targetAddress, targetPort)), delayMilliseconds_(delay.count())
{
    listener_ = listeningSocket(&port_);
    // The pipe is nonblocking so a wake-up write never stalls. The listener is closed here because
    // a throwing constructor runs no destructor.
    if (::pipe2(wakeUp_, O_CLOEXEC | O_NONBLOCK) != 0) {
        ::close(listener_);
        throwSystemError("proxy wake-up pipe");
    }
    thread_ = std::thread(&LatencyProxy::serve, this);
}

LatencyProxy::~LatencyProxy()
{
    const char stop = 0;
    // Retries only on EINTR. The byte makes entries[0] readable, so serve returns.
    while (::write(wakeUp_[1], &stop, 1) < 0 && errno == EINTR) {
    }
    thread_.join();
    // Connections are destroyed only after the join, once the serving thread no longer touches
    // them.
    open_.clear();
    ::close(listener_);
    ::close(wakeUp_[0]);
    ::close(wakeUp_[1]);
}

void LatencyProxy::setDelay(std::chrono::milliseconds delay)
{
    delayMilliseconds_ = delay.count();
}

std::chrono::milliseconds LatencyProxy::delay() const
{
    return std::chrono::milliseconds(delayMilliseconds_.load());
}

long long LatencyProxy::roundTrips() const
{
    return counters_.roundTrips;
}

long long LatencyProxy::connections() const
{
    return connections_;
}

long long LatencyProxy::bytesToServer() const
{
    return counters_.bytesToServer;
}

long long LatencyProxy::bytesToClient() const
{
    return counters_.bytesToClient;
}

void LatencyProxy::resetCounts()
{
    counters_.roundTrips = 0;
    counters_.bytesToServer = 0;
    counters_.bytesToClient = 0;
    connections_ = 0;
}

void LatencyProxy::serve()
{
    std::vector<pollfd> entries;
    for (;;) {
        // Entries 0 and 1 are always the pipe and the listener. Connection i then adds its entries
        // at 2 + 2 * i, the offset handle is given below.
        entries.assign({{wakeUp_[0], POLLIN, 0}, {listener_, POLLIN, 0}});
        std::optional<ProxiedConnection::Clock::time_point> wakeUp;
        const auto now = ProxiedConnection::Clock::now();
        for (const auto &connection : open_)
            connection->addPollEntries(entries, now, wakeUp);
        // With no due moment, a null timeout makes ppoll wait until an event.
        const timespec wait = wakeUp ? timeUntil(*wakeUp) : timespec{};
        // EINTR falls through to handling, so an interrupted wait just leads to another pass.
        if (::ppoll(entries.data(), entries.size(), wakeUp ? &wait : nullptr, nullptr) < 0 &&
            errno != EINTR)
            return;
        if (entries[0].revents)
            return;
        // The clock is read again after the wait, so held chunks are judged against the moment
        // they are handled.
        const auto handled = ProxiedConnection::Clock::now();
        for (std::size_t i = 0; i < open_.size(); ++i)
            open_[i]->handle(&entries[2 + 2 * i], handled, delay(), counters_);
        // Closed connections are removed only after every connection has handled its entries,
        // which keeps the 2 + 2 * i offsets valid during the loop above.
        std::erase_if(open_, [](const auto &connection) { return connection->closed(); });
        // Accepting comes last, so a new connection has no entries in this pass and is first
        // polled in the next.
        if (entries[1].revents & POLLIN)
            acceptClient();
    }
}

void LatencyProxy::acceptClient()
{
    const int client = ::accept4(listener_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (client < 0)
        return;
    // Counted before the target is tried, so a client whose target refuses is still counted.
    ++connections_;
    const int server = connectToTarget();
    if (server < 0) {
        ::close(client);
        return;
    }
    sendAtOnce(client);
    open_.push_back(std::make_unique<ProxiedConnection>(client, server));
}

int LatencyProxy::connectToTarget() const
{
    const int server = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (server < 0)
        return -1;
    sendAtOnce(server);
    // A nonblocking connect normally reports EINPROGRESS. Only other errors count as an immediate
    // failure here.
    if (::connect(server, reinterpret_cast<const sockaddr *>(&target_), sizeof target_) != 0 &&
        errno != EINPROGRESS) {
        ::close(server);
        return -1;
    }
    return server;
}
