/*
 * Runs a small HTTP server for tests on a background thread, bound to a free loopback port the
 * kernel picks. The constructor binds and listens before it starts the thread, so url() works as
 * soon as construction returns. The destructor sets stopping, which every poll and pause loop
 * checks within about 50 ms, then joins the thread. serve handles one connection at a time: it
 * answers at once, holds the connection silent until shutdown, or trickles the body byte by byte.
 * The atomic counters let another thread watch progress.
 */
#include "LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>
#include <vector>

namespace
{
int bindLoopback(int& port)
{
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    if (socket < 0)
        throw std::runtime_error("socket");
    const int reuse = 1;
    ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof(reuse));

    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel choose; getsockname below reads back the real port.
    address.sin_port = 0;
    if (::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0)
        throw std::runtime_error("bind");

    socklen_t length = sizeof(address);
    ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length);
    port = ntohs(address.sin_port);
    return socket;
}
} // namespace

LoopbackHttpServer::LoopbackHttpServer(std::string bodyToServe, Mode modeToUse)
    : body(std::move(bodyToServe)), mode(modeToUse)
{
    listener = bindLoopback(port);
    ::listen(listener, 8);
    // Started last, so serve sees listener and port already set.
    thread = std::thread([this] { serve(); });
}

LoopbackHttpServer::~LoopbackHttpServer()
{
    // Without this flag, join would wait forever on a neverAnswer or trickle connection.
    stopping = true;
    thread.join();
    ::close(listener);
}

juce::URL LoopbackHttpServer::url() const
{
    // handle never parses the request line, so any path gets the same body.
    return juce::URL("http://127.0.0.1:" + juce::String(port) + "/VentrexRackcurrentVersion.json");
}

// Nothing ever listens on this port, because the socket is closed straight after bind, so a
// connection to it is refused.
int LoopbackHttpServer::closedPort()
{
    int port = 0;
    ::close(bindLoopback(port));
    return port;
}

// Returns true once poll reports any event, including hang-up or error, which the following recv
// or send then shows as a failure.
bool LoopbackHttpServer::waitFor(int socket, short events) const
{
    while (!stopping)
    {
        pollfd descriptor{socket, events, 0};
        const int ready = ::poll(&descriptor, 1, 50);
        if (ready > 0)
            return true;
        if (ready < 0)
            return false;
    }
    return false;
}

void LoopbackHttpServer::serve()
{
    std::vector<int> held;
    // Connections are handled in turn, so a trickling reply holds up later accepts until it ends.
    while (waitFor(listener, POLLIN))
    {
        const int connection = ::accept(listener, nullptr, nullptr);
        if (connection < 0)
            continue;
        ++accepted;
        if (mode == Mode::neverAnswer)
            held.push_back(connection); // kept open and silent until the server stops
        else
            handle(connection);
    }
    for (const int connection : held)
        ::close(connection);
}

void LoopbackHttpServer::handle(int connection)
{
    std::string request;
    char buffer[1024];
    // Reads until the blank line after the headers, end of stream, or shutdown; the rest of the
    // request is ignored.
    while (request.find("\r\n\r\n") == std::string::npos && waitFor(connection, POLLIN))
    {
        const auto received = ::recv(connection, buffer, sizeof(buffer), 0);
        if (received <= 0)
            break;
        request.append(buffer, static_cast<size_t>(received));
    }

    const std::string headers = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " +
                                std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n";
    // 1000 / 150 is 6 ms in integer arithmetic, so the rate is at most about 166 bytes a second.
    // bodySent grows per byte, so a waiting test sees the first byte.
    if (mode == Mode::trickle)
    {
        if (sendAll(connection, headers))
            for (const char byte : body)
            {
                if (!sendAll(connection, std::string(1, byte)))
                    break;
                ++bodySent;
                if (!pause(std::chrono::milliseconds(1000 / 150)))
                    break;
            }
    }
    else if (sendAll(connection, headers + body))
    {
        // Counted only after the whole reply went out.
        bodySent += body.size();
    }
    ::close(connection);
}

bool LoopbackHttpServer::pause(std::chrono::milliseconds duration) const
{
    const auto end = std::chrono::steady_clock::now() + duration;
    while (!stopping)
    {
        if (std::chrono::steady_clock::now() >= end)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

// Loops because send may write only part of the data; MSG_NOSIGNAL turns a closed peer into an
// error return instead of SIGPIPE. Returns true only when every byte was sent.
bool LoopbackHttpServer::sendAll(int connection, const std::string& data) const
{
    size_t sent = 0;
    while (sent < data.size() && waitFor(connection, POLLOUT))
    {
        const auto written = ::send(connection, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (written <= 0)
            return false; // the client stopped reading
        sent += static_cast<size_t>(written);
    }
    return sent == data.size();
}
