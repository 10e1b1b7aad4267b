#pragma once

#include <juce_events/juce_events.h>

#include <sys/resource.h>

namespace juce
{
// JUCE's own step of its message loop: with false, it sleeps until something arrives.
bool dispatchNextMessageOnSystemQueue(bool returnIfNoPendingMessages);
} // namespace juce

// Runs the message loop as an application's does, asleep between messages, for the given
// time, and returns how many messages it delivered (not counting the timer that ends it).
// A loop that looked for messages itself every millisecond would be the busiest thing there.
inline int deliverMessagesAsleepFor(int milliseconds)
{
    auto over = false;
    juce::Timer::callAfterDelay(milliseconds, [&over] { over = true; });
    auto delivered = 0;
    while (!over)
        if (juce::dispatchNextMessageOnSystemQueue(false))
            ++delivered;
    return delivered - 1;
}

// What the whole process has spent so far: the times its threads were woken (each switch to a
// thread that had gone to sleep) and its processor time.
struct ProcessUsage
{
    static ProcessUsage now()
    {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        const auto seconds = [](const timeval& time)
        { return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) * 1e-6; };
        return {usage.ru_nvcsw + usage.ru_nivcsw, seconds(usage.ru_utime) + seconds(usage.ru_stime)};
    }

    long contextSwitches;
    double cpuSeconds;
};
