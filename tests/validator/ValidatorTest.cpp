/*
 * Gives each validator check a plug-in host, shared and made on first use, and a random stream
 * fixed by the run's seed and the test's name. It also has helpers that keep the message thread
 * dispatching while work runs elsewhere. The host is built from the current options, so main must
 * set them first, and it lives until releaseHost.
 */
#include "ValidatorTest.h"

#include "AudioThread.h"
#include "MessagePump.h"
#include "ParameterValues.h"

#include <atomic>
#include <thread>

namespace
{
std::unique_ptr<PluginHost>& hostSlot()
{
    static std::unique_ptr<PluginHost> slot;
    return slot;
}

juce::int64 seedOfThisTest()
{
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    const auto name = juce::String(test->test_suite_name()) + "." + test->name();
    // XOR with the hash of "Suite.Name" gives each test its own stream, whatever ran before it;
    // the same seed and name give the same stream.
    return ValidatorOptions::current().seed ^ static_cast<juce::int64>(name.hashCode64());
}
} // namespace

PluginHost& ValidatorTest::host()
{
    auto& slot = hostSlot();
    if (slot == nullptr)
        slot = std::make_unique<PluginHost>(ValidatorOptions::current().format,
                                            ValidatorOptions::current().bundle);
    return *slot;
}

void ValidatorTest::releaseHost()
{
    hostSlot().reset();
}

ValidatorTest::ValidatorTest() : random(seedOfThisTest())
{
    // The description is found once, here on the message thread, before any other thread
    // asks for an instance.
    host().description();
}

std::unique_ptr<juce::AudioPluginInstance> ValidatorTest::createInstance(double sampleRate, int blockSize)
{
    juce::String error;
    auto instance = host().create(sampleRate, blockSize, error);
    if (instance == nullptr)
        ADD_FAILURE() << "the " << options().format << " could not be instantiated: " << error;
    return instance;
}

void ValidatorTest::runOnOtherThread(const std::function<void()>& work)
{
    std::atomic<bool> finished{false};
    std::thread thread(
        [&]
        {
            work();
            finished = true;
        });
    // The work may wait on the message thread, so that thread keeps dispatching here; when nothing
    // was pending the loop sleeps a millisecond rather than spin.
    while (!finished)
        if (!juce::dispatchNextMessageOnSystemQueue(true))
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    thread.join();
}

void ValidatorTest::onMessageThread(std::function<void()> work)
{
    // The call returns only after work has run, so the local function outlives its use through the
    // pointer.
    juce::MessageManager::getInstance()->callFunctionOnMessageThread(
        [](void* function) -> void*
        {
            (*static_cast<std::function<void()>*>(function))();
            return nullptr;
        },
        &work);
}

void ValidatorTest::dispatchMessages(int milliseconds)
{
    dispatchMessagesFor(milliseconds);
}

void ValidatorTest::playWithRandomAutomation(juce::AudioPluginInstance& instance, BlockPlayer& player,
                                             int blocks)
{
    // Seeded from nextSeed so the automation repeats with the run, while the check's own random
    // stays on this thread.
    juce::Random automation(nextSeed()); // used by the audio thread alone
    player.beforeEachBlock = [&] { ParameterValues::random(instance, automation).applyTo(instance); };
    AudioThread audio(player, BlockPlayer::Signal::noise, nextSeed());
    while (audio.blocksPlayed() < blocks)
        dispatchMessages(10);
    audio.stop();
    // Cleared only after stop, because the callback refers to automation, which ends with this
    // call.
    player.beforeEachBlock = nullptr;
}
