#pragma once

#include <juce_core/juce_core.h>

#include <atomic>

// Fetches a small document over HTTP(S) and gives up when an overall deadline passes or
// another thread cancels it, whatever the server does: JUCE's streams themselves limit
// only the time to connect and the lowest transfer rate, so a server that trickles its
// reply could hold a reader for many minutes.
class QVCancellableDownload
{
public:
    struct Limits
    {
        int connectionTimeoutMs;
        int deadlineMs;
        int maximumBytes; // a longer document is cut off here
    };

    struct Result
    {
        bool connected = false;
        bool complete = false; // the document was read to its end, or up to maximumBytes
        bool cancelled = false;
        juce::String text;
    };

    // Blocks the calling thread until the document is read, the connection fails, the
    // deadline passes or cancel() is called. The transfer itself runs on a helper thread,
    // so that this one can keep the deadline.
    Result fetch(const juce::URL& url, const Limits& limits);

    // From any thread: a running fetch ends within about a second, later ones at once.
    void cancel();

private:
    struct Transfer;
    void abandon(juce::WebInputStream& stream, Transfer& transfer);

    std::atomic<bool> cancelRequested{false};
    juce::WaitableEvent wakeUp;
};
