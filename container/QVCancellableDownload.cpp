#include "QVCancellableDownload.h"

#include <algorithm>
#include <cmath>
#include <system_error>
#include <thread>

namespace
{
double now()
{
    return juce::Time::getMillisecondCounterHiRes();
}

// At least a millisecond: a negative time would wait for ever.
void waitAtMost(juce::WaitableEvent& event, double milliseconds)
{
    event.wait(std::max(1, static_cast<int>(std::ceil(milliseconds))));
}

// JUCE's stream sets up its transfer handle at the start of connecting without guarding
// it against a cancel from another thread; that takes microseconds, so a cancel waits
// until the connection has been under way this long.
constexpr double connectSetUpMs = 200.0;
} // namespace

// What the helper thread and the fetching thread share. The text and the flags that only
// the helper writes are read after the helper has been joined.
struct QVCancellableDownload::Transfer
{
    void run(juce::WebInputStream& stream, int maximumBytes, juce::WaitableEvent& wakeUp)
    {
        connectingSince.store(std::max(now(), 1.0));
        if (!abandoned.load())
        {
            connected = stream.connect(nullptr) && !stream.isError();
            if (connected && !abandoned.load())
            {
                juce::MemoryOutputStream reply;
                reply.writeFromInputStream(stream, maximumBytes);
                text = reply.toString();
            }
        }
        finished.store(true);
        wakeUp.signal();
    }

    std::atomic<double> connectingSince{0.0};
    std::atomic<bool> abandoned{false};
    std::atomic<bool> finished{false};
    bool connected = false;
    juce::String text;
};

QVCancellableDownload::Result QVCancellableDownload::fetch(const juce::URL& url, const Limits& limits)
{
    Result result;
    if (cancelRequested.load())
    {
        result.cancelled = true;
        return result;
    }

    juce::WebInputStream stream(url, false);
    stream.withConnectionTimeout(limits.connectionTimeoutMs).withNumRedirectsToFollow(5);

    Transfer transfer;
    std::thread helper;
    try
    {
        helper = std::thread([&] { transfer.run(stream, limits.maximumBytes, wakeUp); });
    }
    catch (const std::system_error&) // no thread to be had: as if there were no connection
    {
        return result;
    }

    const auto deadline = now() + limits.deadlineMs;
    while (!transfer.finished.load())
    {
        result.cancelled = cancelRequested.load();
        const auto remaining = deadline - now();
        if (result.cancelled || remaining <= 0.0)
        {
            abandon(stream, transfer);
            break;
        }
        waitAtMost(wakeUp, remaining);
    }
    helper.join();

    result.connected = transfer.connected;
    result.complete = !transfer.abandoned.load() && transfer.connected;
    if (result.complete)
        result.text = transfer.text;
    return result;
}

void QVCancellableDownload::abandon(juce::WebInputStream& stream, Transfer& transfer)
{
    transfer.abandoned.store(true);
    // Not connecting yet: the helper sees the flag before it starts, and never will.
    const auto since = transfer.connectingSince.load();
    if (since == 0.0)
        return;

    const auto safe = since + connectSetUpMs;
    while (!transfer.finished.load())
    {
        const auto remaining = safe - now();
        if (remaining <= 0.0)
            break;
        waitAtMost(wakeUp, remaining);
    }
    if (!transfer.finished.load())
        stream.cancel();
}

void QVCancellableDownload::cancel()
{
    cancelRequested.store(true);
    wakeUp.signal();
}
