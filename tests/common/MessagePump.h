#pragma once

#include <juce_events/juce_events.h>

namespace juce
{
// JUCE's own step of its message loop. The plug-in's JUCE is built without modal loops, so
// runDispatchLoopUntil is not there to call.
bool dispatchNextMessageOnSystemQueue(bool returnIfNoPendingMessages);
} // namespace juce

// Delivers the messages posted to the message thread (async updates, value listeners,
// action messages) for the given time.
inline void dispatchMessagesFor(int milliseconds)
{
    const auto end = juce::Time::getMillisecondCounter() + static_cast<juce::uint32>(milliseconds);
    while (juce::Time::getMillisecondCounter() < end)
        if (!juce::dispatchNextMessageOnSystemQueue(true))
            juce::Thread::sleep(1);
}

// Delivers messages until the condition holds or the time is up, and tells whether it holds.
// For waits on other threads, which a busy machine may hold back for a while.
template <typename Condition> bool dispatchMessagesUntil(Condition&& condition, int timeoutMilliseconds)
{
    const auto end = juce::Time::getMillisecondCounter() + static_cast<juce::uint32>(timeoutMilliseconds);
    while (!condition())
    {
        if (juce::Time::getMillisecondCounter() >= end)
            return false;
        dispatchMessagesFor(1);
    }
    return true;
}
