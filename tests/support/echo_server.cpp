/*
 * The constructor binds a kernel-chosen loopback port and makes a stop pipe. startListening then
 * starts an acceptor thread that polls the pipe and the listening socket, and gives each accepted
 * client its own thread that echoes bytes until the client ends its stream. The destructor writes
 * to the pipe to end the acceptor, shuts down every client socket so the echo threads wake, joins
 * them, and only then closes every descriptor.
 */
#include "echo_server.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <system_error>

namespace {

// Loops because send may take only part of the bytes. MSG_NOSIGNAL turns a write to a vanished
// peer into a failed send instead of a SIGPIPE.
bool sendAll(int socket, const char *bytes, ssize_t size)
{
    while (size > 0) {
        const ssize_t sent = ::send(socket, bytes, static_cast<size_t>(size), MSG_NOSIGNAL);
        if (sent <= 0)
            return false;
        bytes += sent;
        size -= sent;
    }
    return true;
}

}  // namespace

EchoServer::EchoServer()
{
    socket_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Binding with port 0 lets the kernel pick a free port, which getsockname reads back into
    // address.
    socklen_t length = sizeof address;
    if (socket_ < 0 || ::bind(socket_, reinterpret_cast<sockaddr *>(&address), length) != 0 ||
        ::getsockname(socket_, reinterpret_cast<sockaddr *>(&address), &length) != 0 ||
        ::pipe2(stop_, O_CLOEXEC) != 0)
        throw std::system_error(errno, std::generic_category(), "echo server socket");
    port_ = ntohs(address.sin_port);
}

EchoServer::~EchoServer()
{
    if (acceptor_.joinable()) {
        const char stop = 0;
        [[maybe_unused]] const ssize_t written = ::write(stop_[1], &stop, 1);
        acceptor_.join();
    }
    // Shutting down first wakes each echo thread blocked in recv, so the joins below cannot hang.
    // Closing waits until after the joins.
    for (const int client : clients_)
        ::shutdown(client, SHUT_RDWR);
    for (std::thread &echoer : echoers_)
        echoer.join();
    for (const int client : clients_)
        ::close(client);
    ::close(socket_);
    ::close(stop_[0]);
    ::close(stop_[1]);
}

void EchoServer::startListening()
{
    if (::listen(socket_, SOMAXCONN) != 0)
        throw std::system_error(errno, std::generic_category(), "echo server listen");
    acceptor_ = std::thread(&EchoServer::acceptClients, this);
}

void EchoServer::acceptClients()
{
    for (;;) {
        pollfd entries[] = {{stop_[0], POLLIN, 0}, {socket_, POLLIN, 0}};
        // A byte on the stop pipe, or a failed poll, ends accepting.
        if (::poll(entries, 2, -1) < 0 || entries[0].revents)
            return;
        const int client = ::accept4(socket_, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0)
            continue;
        // Answers go out whole at once, as a database server's do.
        const int on = 1;
        ::setsockopt(client, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        clients_.push_back(client);
        echoers_.emplace_back(&EchoServer::echo, client);
    }
}

void EchoServer::echo(int client)
{
    char buffer[16 * 1024];
    for (;;) {
        const ssize_t received = ::recv(client, buffer, sizeof buffer, 0);
        if (received <= 0 || !sendAll(client, buffer, received))
            break;
    }
    ::shutdown(client, SHUT_WR);
}
