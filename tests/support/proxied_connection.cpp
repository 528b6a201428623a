/*
 * Relays one client's TCP traffic to a server and back, holding every chunk for a set delay before
 * passing it on. On each round of the proxy's poll loop, addPollEntries appends the client and
 * server entries and moves the wake-up time earlier, and handle then gets the revents of those
 * same two entries. handle reads each side into its Direction's queue, stamped with now plus the
 * delay, and forward writes out the chunks that have fallen due, resuming a partly written front
 * chunk. A zero-length chunk carries the end of a stream and becomes a write shutdown once it
 * falls due. While the server socket is still connecting, only its writability is polled.
 */
#include "proxied_connection.h"

#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

namespace {

// Each recv reads at most 64 KiB into a stack buffer, so a held chunk is never larger than this.
constexpr std::size_t kChunkSize = 64 * 1024;
// Reading from a side stops while this much of its data waits to be written to the other.
constexpr std::size_t kMaxHeldBytes = 4 * 1024 * 1024;

// POLLHUP and POLLERR are reported even when not asked for, so they count as readable and as
// writable; recv or send then reports the end or the error.
constexpr short kReadable = POLLIN | POLLHUP | POLLERR;
constexpr short kWritable = POLLOUT | POLLHUP | POLLERR;

// EINTR counts as would-block, so an interrupted call is simply tried again on a later round.
bool wouldBlock()
{
    return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
}

}  // namespace

// A side is read only while its stream is open and under 4 MiB is held. This check runs before a
// read, so the held amount can go past the limit by up to one chunk.
short ProxiedConnection::Direction::sourceEvents() const
{
    return !sourceEnded && heldBytes < kMaxHeldBytes ? POLLIN : 0;
}

// POLLOUT is asked for only when the front chunk is due, because a writable socket with nothing to
// send would wake poll at once on every round.
short ProxiedConnection::Direction::destinationEvents(Clock::time_point now) const
{
    return !held.empty() && held.front().due <= now ? POLLOUT : 0;
}

ProxiedConnection::ProxiedConnection(int client, int server)
    : client_(client),
      server_(server),
      toServer_{.from = client, .to = server},
      toClient_{.from = server, .to = client}
{
}

ProxiedConnection::~ProxiedConnection()
{
    ::close(client_);
    ::close(server_);
}

bool ProxiedConnection::closed() const
{
    // A failure on either side closes the whole connection, even if the other direction still has
    // data held.
    return failed_ || (toServer_.finished && toClient_.finished);
}

void ProxiedConnection::addPollEntries(std::vector<pollfd> &entries, Clock::time_point now,
                                       std::optional<Clock::time_point> &wakeUp) const
{
    // While the connect is in progress, a -1 client entry keeps the two-entry layout that handle
    // indexes. The server's POLLOUT (or an error) signals that the connect has finished.
    if (connecting_) {
        entries.push_back({-1, 0, 0});
        entries.push_back({server_, POLLOUT, 0});
        return;
    }
    // Only future due times set the wake-up time. A chunk that is already due is covered by asking
    // for POLLOUT.
    for (const Direction *direction : {&toServer_, &toClient_}) {
        if (!direction->held.empty() && direction->held.front().due > now &&
            (!wakeUp || direction->held.front().due < *wakeUp))
            wakeUp = direction->held.front().due;
    }
    const short clientEvents = toServer_.sourceEvents() | toClient_.destinationEvents(now);
    const short serverEvents = toClient_.sourceEvents() | toServer_.destinationEvents(now);
    // A socket with nothing to wait for is left out, so a hung-up peer does not wake the loop.
    entries.push_back({clientEvents ? client_ : -1, clientEvents, 0});
    entries.push_back({serverEvents ? server_ : -1, serverEvents, 0});
}

void ProxiedConnection::handle(const pollfd *clientAndServer, Clock::time_point now,
                               Clock::duration delay, Counters &counters)
{
    const short clientRevents = clientAndServer[0].revents;
    const short serverRevents = clientAndServer[1].revents;
    if (connecting_) {
        if (serverRevents)
            finishConnecting();
        return;
    }
    // Counted as read, before the bytes go on, so a peer that has its answer sees it counted.
    if (clientRevents & kReadable)
        counters.bytesToServer += static_cast<long long>(receive(toServer_, now + delay));
    // The server side is read before anything is forwarded, so bytes read with a zero delay are
    // due at once and go out later in this same call.
    if (serverRevents & kReadable) {
        const std::size_t answered = receive(toClient_, now + delay);
        counters.bytesToClient += static_cast<long long>(answered);
        // The round trip counts only at the first answer after client data reached the server. For
        // example: a forwarded request sets awaitingAnswer_, two answer chunks follow, the first
        // counts 1 and the second counts nothing.
        if (answered > 0 && awaitingAnswer_)
            ++counters.roundTrips;
        // Any answered bytes clear the wait. A read of nothing (would-block or end) leaves it as
        // it was.
        awaitingAnswer_ = awaitingAnswer_ && answered == 0;
    }
    // Forwarding to the server in two parts still counts as one request until the next answer.
    if ((serverRevents & kWritable) && forward(toServer_, now) > 0)
        awaitingAnswer_ = true;
    if (clientRevents & kWritable)
        forward(toClient_, now);
}

void ProxiedConnection::finishConnecting()
{
    int error = 0;
    socklen_t length = sizeof error;
    // SO_ERROR gives the outcome of the non-blocking connect. A failed getsockopt also counts as a
    // failed connect.
    failed_ = ::getsockopt(server_, SOL_SOCKET, SO_ERROR, &error, &length) != 0 || error != 0;
    connecting_ = false;
}

std::size_t ProxiedConnection::receive(Direction &direction, Clock::time_point due)
{
    // After the end has been read, the source is not read again. sourceEvents stops asking for it
    // too.
    if (direction.sourceEnded)
        return 0;
    char buffer[kChunkSize];
    // recv returns 0 at an orderly end. A negative result that is not would-block falls through as
    // an end as well.
    const ssize_t received = ::recv(direction.from, buffer, sizeof buffer, 0);
    if (received < 0 && wouldBlock())
        return 0;
    // An error reading ends the stream as an orderly end does; the end travels with the delay.
    const std::size_t size = received > 0 ? static_cast<std::size_t>(received) : 0;
    direction.sourceEnded = size == 0;
    direction.heldBytes += size;
    // Even an end is queued with its due time, so the half close reaches the other side only after
    // every earlier chunk.
    direction.held.push_back({due, std::string(buffer, size)});
    return size;
}

std::size_t ProxiedConnection::forward(Direction &direction, Clock::time_point now)
{
    std::size_t total = 0;
    // Chunks are written strictly in order. A chunk that is not yet due blocks everything behind
    // it.
    while (!direction.held.empty() && direction.held.front().due <= now) {
        const std::string &bytes = direction.held.front().bytes;
        // The end marker is last in its queue because no reads follow it, so breaking here leaves
        // nothing behind.
        if (bytes.empty()) {
            ::shutdown(direction.to, SHUT_WR);
            direction.finished = true;
            direction.held.pop_front();
            break;
        }
        // frontWritten resumes a partial write. MSG_NOSIGNAL makes a closed peer return an error
        // instead of raising SIGPIPE.
        const ssize_t sent = ::send(direction.to, bytes.data() + direction.frontWritten,
                                    bytes.size() - direction.frontWritten, MSG_NOSIGNAL);
        if (sent < 0) {
            // Would-block leaves the rest for the next POLLOUT. Any other error marks the
            // connection failed.
            failed_ = !wouldBlock();
            break;
        }
        total += static_cast<std::size_t>(sent);
        direction.frontWritten += static_cast<std::size_t>(sent);
        // heldBytes falls only when a chunk is fully written, so a chunk that is part-way out
        // still counts against the 4 MiB read limit.
        if (direction.frontWritten == bytes.size()) {
            direction.heldBytes -= bytes.size();
            direction.frontWritten = 0;
            direction.held.pop_front();
        }
    }
    return total;
}
