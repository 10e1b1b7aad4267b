#pragma once

#include <juce_events/juce_events.h>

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
