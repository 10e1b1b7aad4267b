#pragma once

#include <juce_events/juce_events.h>

#include <functional>
#include <utility>

// A call made once, a delay after it is scheduled, on the message thread. Unlike
// juce::Timer::callAfterDelay, whose timer lives on until it fires, this one goes with its
// owner: a host may unload the plug-in, and end JUCE, before the delay is over. Scheduling it
// again before it is made starts the delay anew.
class QVDelayedCall final : private juce::Timer
{
public:
    explicit QVDelayedCall(std::function<void()> callToMake) : call(std::move(callToMake)) {}
    ~QVDelayedCall() override { stopTimer(); }

    void schedule(int delayMilliseconds) { startTimer(delayMilliseconds); }

private:
    void timerCallback() override
    {
        stopTimer();
        call();
    }

    const std::function<void()> call;

    JUCE_DECLARE_NON_COPYABLE(QVDelayedCall)
};
