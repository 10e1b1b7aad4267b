#pragma once

#include <juce_core/juce_core.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

// A one-document HTTP server on 127.0.0.1 for the update check, a listener that accepts
// requests and never answers them, or a server that sends the headers at once and then
// trickles the body at 150 bytes per second, above any low-speed limit.
class LoopbackHttpServer
{
public:
    enum class Mode
    {
        answer,
        neverAnswer,
        trickle
    };

    explicit LoopbackHttpServer(std::string body, Mode mode = Mode::answer);
    ~LoopbackHttpServer();

    juce::URL url() const;
    // A port on which nothing listens.
    static int closedPort();

    // How far the server has got, for a test to wait for rather than for a while.
    int connectionsAccepted() const { return accepted.load(); }
    size_t bodyBytesSent() const { return bodySent.load(); }

private:
    void serve();
    void handle(int connection);
    bool waitFor(int socket, short events) const;
    bool sendAll(int connection, const std::string& data) const;
    bool pause(std::chrono::milliseconds duration) const; // false when the server stops

    std::string body;
    Mode mode;
    int listener = -1;
    int port = 0;
    std::atomic<bool> stopping{false};
    std::atomic<int> accepted{0};
    std::atomic<size_t> bodySent{0};
    std::thread thread;
};
