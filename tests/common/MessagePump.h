#pragma once

#include <juce_events/juce_events.h>

#include <functional>
#include <utility>

namespace juce
{
// JUCE's own step of its message loop. The plug-in's JUCE is built without modal loops, so
// runDispatchLoopUntil is not there to call.
bool dispatchNextMessageOnSystemQueue(bool returnIfNoPendingMessages);
} // namespace juce

// How long a test waits for something that comes on its own (a poll, another thread's
// hand-over, an event from the display) before it gives up. Far beyond what any of them takes
// on a machine busy with other work or under ThreadSanitizer: it only ends a hung test, with
// the condition that never came in the failure instead of a bare time-out of the whole program.
inline constexpr int hangLimitMilliseconds = 30000;

// Delivers the messages already posted to the message thread (async updates, value listeners,
// action messages, clicks) and those they post in turn, however long the machine took to
// come back to this thread. The rounds are bounded for a thread that keeps posting.
inline void dispatchPendingMessages()
{
    for (int round = 0; round < 100 && juce::dispatchNextMessageOnSystemQueue(true); ++round)
    {
    }
}

// Delivers what is already posted, then goes on delivering for the given time. Only for
// letting things run meanwhile (stress loops); a test that waits for something waits for it.
inline void dispatchMessagesFor(int milliseconds)
{
    const auto end = juce::Time::getMillisecondCounter() + static_cast<juce::uint32>(milliseconds);
    dispatchPendingMessages();
    while (juce::Time::getMillisecondCounter() < end)
        if (!juce::dispatchNextMessageOnSystemQueue(true))
            juce::Thread::sleep(1);
}

// Delivers messages until the condition holds or the time is up, and tells whether it holds.
template <typename Condition>
bool dispatchMessagesUntil(Condition&& condition, int timeoutMilliseconds = hangLimitMilliseconds)
{
    const auto end = juce::Time::getMillisecondCounter() + static_cast<juce::uint32>(timeoutMilliseconds);
    // The condition is looked at after each turn of the loop: a state that lasts only until
    // the next timer fires is seen too.
    while (!condition())
    {
        if (juce::Time::getMillisecondCounter() >= end)
            return false;
        if (!juce::dispatchNextMessageOnSystemQueue(true))
            juce::Thread::sleep(1);
    }
    return true;
}

// A one-shot JUCE timer, started as it is made, that calls atThatMoment from its callback.
//
// JUCE counts all its timers down by one clock and fires the due ones in the order they fall
// due, the one started first among equals. So when it fires, every timer started before it
// that fell due within its delay has fired (a component's poll, a delayed start), and
// atThatMoment sees the state before any timer due later, however late a busy machine runs
// them. A wait for "a poll has come and gone" or, started before what it watches, for "the
// delay is not over yet" that no scheduler can break.
class OneShotTimer final : private juce::Timer
{
public:
    explicit OneShotTimer(int delayMilliseconds, std::function<void()> atThatMoment = {})
        : call(std::move(atThatMoment)), delay(delayMilliseconds)
    {
        startTimer(delayMilliseconds);
    }
    ~OneShotTimer() override { stopTimer(); }

    OneShotTimer(const OneShotTimer&) = delete;
    OneShotTimer& operator=(const OneShotTimer&) = delete;

    // Delivers messages until the timer has fired; false when it never does (a hung loop).
    bool waitUntilFired()
    {
        return dispatchMessagesUntil([this] { return fired; }, delay + hangLimitMilliseconds);
    }

private:
    void timerCallback() override
    {
        stopTimer();
        if (call)
            call();
        fired = true;
    }

    std::function<void()> call;
    int delay;
    bool fired = false;
};

// Delivers messages until a one-shot timer of the given delay, started now, has fired.
inline bool dispatchMessagesUntilTimerFires(int delayMilliseconds, std::function<void()> atThatMoment = {})
{
    OneShotTimer timer(delayMilliseconds, std::move(atThatMoment));
    return timer.waitUntilFired();
}
