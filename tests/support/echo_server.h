#pragma once

#include <thread>
#include <vector>

// A TCP echo server on a free port of 127.0.0.1 for the tests of the latency proxy: every chunk
// a client sends comes straight back. Its port is bound at once but refuses connections until
// startListening(); it ends a client's stream when the client ends its own.
class EchoServer
{
public:
    EchoServer();
    ~EchoServer();
    EchoServer(const EchoServer &) = delete;
    EchoServer &operator=(const EchoServer &) = delete;

    int port() const { return port_; }
    // Accepts clients from now on, each served on a thread of its own.
    void startListening();

private:
    void acceptClients();
    static void echo(int client);

    int socket_ = -1;
    int port_ = 0;
    int stop_[2] = {-1, -1};
    std::thread acceptor_;
    std::vector<int> clients_;
    std::vector<std::thread> echoers_;
};
