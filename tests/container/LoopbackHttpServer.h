#pragma once

#include <juce_core/juce_core.h>

#include <atomic>
#include <string>
#include <thread>

// A one-document HTTP server on 127.0.0.1 for the update check, or a listener that accepts
// requests and never answers them.
class LoopbackHttpServer
{
public:
    enum class Mode
    {
        answer,
        neverAnswer
    };

    explicit LoopbackHttpServer(std::string body, Mode mode = Mode::answer);
    ~LoopbackHttpServer();

    juce::URL url() const;
    // A port on which nothing listens.
    static int closedPort();

private:
    void serve();
    void handle(int connection);
    bool waitFor(int socket, short events) const;

    std::string body;
    Mode mode;
    int listener = -1;
    int port = 0;
    std::atomic<bool> stopping{false};
    std::thread thread;
};
