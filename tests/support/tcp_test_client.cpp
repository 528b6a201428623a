/*
 * A blocking loopback TCP client whose reads first wait through poll for at most kWait, so a
 * stalled peer ends a test instead of hanging it. The constructor connects at once and throws on
 * failure. send loops until every byte is out, receive gathers bytes up to a size, and
 * closedByPeer reads one byte to see an end or a reset.
 */
#include "tcp_test_client.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

TcpTestClient::TcpTestClient(int port, int receiveBuffer)
    : socket_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))
{
    // The buffer is set before connect, so the window offered to the peer is small from the start.
    if (receiveBuffer > 0)
        ::setsockopt(socket_, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (socket_ < 0 ||
        ::connect(socket_, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0) {
        // errno is saved before close, which may change it.
        const int error = errno;
        ::close(socket_);
        throw std::system_error(error, std::generic_category(), "test client connect");
    }
}

TcpTestClient::~TcpTestClient()
{
    ::close(socket_);
}

bool TcpTestClient::send(std::string_view bytes)
{
    while (!bytes.empty()) {
        // send may take only part of the buffer, so the loop sends the rest. A result of 0 or an
        // error gives up.
        const ssize_t sent = ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
}

std::string TcpTestClient::receive(std::size_t size)
{
    std::string bytes(size, '\0');
    std::size_t received = 0;
    // Each recv waits for readable() first, so a peer that stops sending ends the loop after kWait
    // with the bytes received so far.
    while (received < size && readable()) {
        const ssize_t got = ::recv(socket_, bytes.data() + received, size - received, 0);
        if (got <= 0)
            break;
        received += static_cast<std::size_t>(got);
    }
    bytes.resize(received);
    return bytes;
}

void TcpTestClient::endSending()
{
    ::shutdown(socket_, SHUT_WR);
}

void TcpTestClient::resetOnClose()
{
    // Linger on with a zero timeout makes close send a reset instead of an orderly end.
    const linger immediately{1, 0};
    ::setsockopt(socket_, SOL_SOCKET, SO_LINGER, &immediately, sizeof immediately);
}

std::string TcpTestClient::exchange(std::string_view request)
{
    return send(request) ? receive(request.size()) : std::string();
}

bool TcpTestClient::closedByPeer()
{
    char byte;
    // recv returns 0 on an orderly end and a negative value on a reset, and either counts. A data
    // byte means the peer is still open, and that byte is consumed.
    return readable() && ::recv(socket_, &byte, 1, 0) <= 0;
}

bool TcpTestClient::readable()
{
    pollfd entry{socket_, POLLIN, 0};
    // kWait converted to milliseconds for poll: 10 s gives 10000.
    const int waitMs = static_cast<int>(std::chrono::milliseconds(kWait).count());
    return ::poll(&entry, 1, waitMs) > 0;
}
