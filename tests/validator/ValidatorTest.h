#pragma once

#include "BlockPlayer.h"
#include "PluginHost.h"
#include "ValidatorOptions.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

// Passes when a check found no faults, and shows them when it did.
inline testing::AssertionResult noFaultsIn(const juce::String& faults)
{
    if (faults.isEmpty())
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << faults.toStdString();
}

// What every check of the validator shares: the host of the plug-in under test, a random
// source that repeats with the run's seed, and instances created as a host creates them.
class ValidatorTest : public testing::Test
{
public:
    // The host lives from the first check to the end of the run; main releases it while
    // JUCE is still up.
    static PluginHost& host();
    static void releaseHost();

protected:
    ValidatorTest();

    const ValidatorOptions& options() const { return ValidatorOptions::current(); }
    int rounds() const { return options().rounds; }

    // A new seed from this check's random source, for a player or a thread of its own.
    juce::int64 nextSeed() { return random.nextInt64(); }

    // Creates an instance on the calling thread; fails the check and returns null when the
    // format cannot.
    std::unique_ptr<juce::AudioPluginInstance> createInstance(double sampleRate = 44100.0,
                                                              int blockSize = 512);

    // Runs work on a new thread while this, the message thread, keeps dispatching messages,
    // as a host's message loop does; returns once the work has ended.
    static void runOnOtherThread(const std::function<void()>& work);

    // Runs work on the message thread and waits for it: at once when called there, else the
    // message thread must be dispatching meanwhile.
    static void onMessageThread(std::function<void()> work);

    // Dispatches the message thread's messages for the given time.
    static void dispatchMessages(int milliseconds);

    // Plays noise on an audio thread until it has played the given number of blocks, with
    // host automation moving every parameter before each block, while this thread dispatches
    // its messages.
    void playWithRandomAutomation(juce::AudioPluginInstance& instance, BlockPlayer& player, int blocks);

    juce::Random random;
};
