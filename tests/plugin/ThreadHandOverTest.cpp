// What crosses between a host's threads and the message thread. These tests also run in the
// ThreadSanitizer build, where any unordered access between the threads fails them.
#include "MessagePump.h"
#include "PluginProcessor.h"
#include "StoredState.h"
#include "ValueChangeRecorder.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <chrono>
#include <thread>

// The host restores its state on a thread of its own while the editor's preset bar, on the
// message thread, reads the preset name through its own copy of the preset manager, loads
// presets and is opened and closed.
TEST(ThreadHandOverTest, PresetNameRestoredOnAHostThreadReachesTheMessageThread)
{
    PluginProcessor processor;
    auto barManager = std::make_unique<QVPresetManager>(*processor.presetManager);
    ValueChangeRecorder listener;
    barManager->presetName.addListener(&listener);

    const auto first = storedState::hostBlob("<Parameters presetName=\"First\" presetPath=\"/first.preset\">"
                                             "<PARAM id=\"drive1\" value=\"0.25\"/></Parameters>");
    const auto second =
        storedState::hostBlob("<Parameters presetName=\"Second\" presetPath=\"/second.preset\">"
                              "<PARAM id=\"drive1\" value=\"0.75\"/></Parameters>");
    constexpr int restores = 300;
    std::atomic<int> restored{0};
    std::atomic<bool> barIdle{false};
    std::thread host(
        [&]
        {
            for (int i = 0; i < restores; ++i, ++restored)
            {
                const auto& blob = i % 2 == 0 ? first : second;
                processor.setStateInformation(blob.getData(), static_cast<int>(blob.getSize()));
                juce::MemoryBlock saved;
                processor.getStateInformation(saved);
            }
            while (!barIdle)
                std::this_thread::yield();
            processor.setStateInformation(second.getData(), static_cast<int>(second.getSize()));
            ++restored;
        });

    int iteration = 0;
    ASSERT_TRUE(dispatchMessagesUntil(
        [&]
        {
            const auto name = barManager->presetName.toString();
            EXPECT_TRUE(name.isEmpty() || name == "First" || name == "Second" || name == "Ostrine Default")
                << name;
            const auto path = barManager->presetPath.toString();
            EXPECT_TRUE(path.isEmpty() || path.startsWith("/first") || path.startsWith("/second") ||
                        path.startsWith("$FACTORY"))
                << path;
            if (restored < restores / 2)
            {
                if (++iteration % 8 == 0)
                    barManager->loadFactoryPreset(0);
                if (iteration % 16 == 0)
                {
                    barManager->presetName.removeListener(&listener);
                    barManager = std::make_unique<QVPresetManager>(*processor.presetManager);
                    barManager->presetName.addListener(&listener);
                }
            }
            else
            {
                barIdle = true;
            }
            return restored > restores;
        }));
    host.join();
    dispatchMessagesFor(50);

    EXPECT_EQ(barManager->presetName.toString(), "Second");
    EXPECT_EQ(processor.presetManager->presetName.toString(), "Second");
    EXPECT_EQ(processor.presetPath.toString(), "/second.preset");
    EXPECT_GE(listener.calls, 1);
    EXPECT_TRUE(listener.onMessageThread);
    EXPECT_EQ(listener.last, "Second");
    barManager->presetName.removeListener(&listener);
}

namespace
{
// Tells, from the host's thread, when the value of "input" is reported again after a restore
// (the first of the values reported), and holds that thread there until the message thread
// has had its turn.
struct ReportHold final : juce::AudioProcessorParameter::Listener
{
    void parameterValueChanged(int, float) override
    {
        if (juce::MessageManager::getInstance()->isThisTheMessageThread())
            return;
        reached = true;
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!released && std::chrono::steady_clock::now() < end)
            std::this_thread::yield();
    }
    void parameterGestureChanged(int, bool) override {}

    std::atomic<bool> reached{false}, released{false};
};

// Counts the values a parameter is told on threads other than the message thread.
struct HostThreadReports final : juce::AudioProcessorParameter::Listener
{
    void parameterValueChanged(int, float) override
    {
        if (!juce::MessageManager::getInstance()->isThisTheMessageThread())
            ++count;
    }
    void parameterGestureChanged(int, bool) override {}

    std::atomic<int> count{0};
};
} // namespace

// After a restore every parameter with a stored value reports it again. The restored tree is
// the live state by then, into which the message thread stores each value that changes, also
// of a parameter whose element the state had without a value. Here it does so while the host's
// thread reports: what counts as stored must not change under the report (nor be read from a
// tree the message thread writes to).
TEST(ThreadHandOverTest, ValuesReportedAfterARestoreAreThoseStored)
{
    PluginProcessor processor;
    auto& input = *processor.valueTreeState->getParameter("input");
    auto& preamp = *processor.valueTreeState->getParameter("preamp1");

    // "input" keeps its value, so that it is told only by the report; "preamp1" has an element
    // without a value and keeps its default, so its element stays without one.
    const auto state = storedState::hostBlob(
        "<Parameters presetName=\"A\"><PARAM id=\"input\" value=\"" +
        juce::String(input.convertFrom0to1(input.getValue())) +
        "\"/><PARAM id=\"preamp1\"/><PARAM id=\"drive1\" value=\"0.25\"/></Parameters>");
    ReportHold hold;
    HostThreadReports preampReports;
    input.addListener(&hold);
    preamp.addListener(&preampReports);
    std::thread host([&]
                     { processor.setStateInformation(state.getData(), static_cast<int>(state.getSize())); });
    ASSERT_TRUE(dispatchMessagesUntil([&] { return hold.reached.load(); }));
    // The user turns the knob meanwhile: the parameter tree stores its value into the element.
    preamp.setValueNotifyingHost(0.9f);
    processor.valueTreeState->copyState();
    hold.released = true;
    host.join();
    input.removeListener(&hold);
    preamp.removeListener(&preampReports);

    EXPECT_EQ(preampReports.count, 0);
    EXPECT_FLOAT_EQ(preamp.getValue(), 0.9f);
    EXPECT_FLOAT_EQ(processor.valueTreeState->getRawParameterValue("drive1")->load(), 0.25f);
}

namespace
{
// Holds the message thread inside the parameter tree's timer callback (it writes changed
// values into the tree, which tells this listener) for a while, as a long callback would, and
// notes whether the processor was destroyed meanwhile.
struct SlowTreeListener final : juce::ValueTree::Listener
{
    explicit SlowTreeListener(std::atomic<int>& hostStage) : stage(hostStage) {}

    void valueTreePropertyChanged(juce::ValueTree&, const juce::Identifier&) override
    {
        if (!juce::MessageManager::getInstance()->isThisTheMessageThread() || stage != listening)
            return;
        stage = insideCallback;
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
        while (stage != destroyed && std::chrono::steady_clock::now() < end)
            std::this_thread::yield();
        destroyedDuringCallback = stage == destroyed;
    }

    static constexpr int made = 1, listening = 2, insideCallback = 3, destroyed = 4;
    std::atomic<int>& stage;
    bool destroyedDuringCallback = false;
};
} // namespace

// A host (LV2 hosts among them) makes and destroys the plug-in on a thread of its own while
// the message thread runs the parameter tree's timer: the destruction waits until no callback
// runs, and none runs on a destroyed processor.
TEST(ThreadHandOverTest, ProcessorDestroyedOnAHostThreadWaitsForTheMessageThread)
{
    std::unique_ptr<PluginProcessor> processor;
    std::atomic<int> stage{0};
    SlowTreeListener listener(stage);
    std::thread host(
        [&]
        {
            processor = std::make_unique<PluginProcessor>();
            processor->prepareToPlay(48000.0, 512);
            stage = SlowTreeListener::made;
            // The value changes only once the listener is there: the timer may write it into
            // the tree at any moment after.
            while (stage == SlowTreeListener::made)
                std::this_thread::yield();
            // A changed value for the timer to write into the tree.
            processor->valueTreeState->getParameter("drive1")->setValueNotifyingHost(0.5f);
            while (stage != SlowTreeListener::insideCallback)
                std::this_thread::yield();
            processor.reset();
            stage = SlowTreeListener::destroyed;
        });

    ASSERT_TRUE(dispatchMessagesUntil([&] { return stage == SlowTreeListener::made; }));
    processor->valueTreeState->state.addListener(&listener);
    stage = SlowTreeListener::listening;
    ASSERT_TRUE(dispatchMessagesUntil([&] { return stage == SlowTreeListener::destroyed; }));
    host.join();

    EXPECT_FALSE(listener.destroyedDuringCallback);
}

// Made, played, automated and destroyed on a host thread, again and again, while the message
// thread writes a setting (whose file then waits to save) and delivers the processor's
// messages.
TEST(ThreadHandOverTest, ProcessorsComeAndGoOnAHostThread)
{
    std::atomic<bool> done{false};
    std::thread host(
        [&]
        {
            juce::AudioBuffer<float> buffer(2, 256);
            juce::MidiBuffer midi;
            for (int round = 0; round < 4; ++round)
            {
                auto processor = std::make_unique<PluginProcessor>();
                processor->prepareToPlay(44100.0, 256);
                std::atomic<bool> settingWritten{false};
                juce::MessageManager::callAsync(
                    [&processor, &settingWritten]
                    {
                        processor->appProperties.getCommonSettings(true)->setValue("sizeRatio", 0.5);
                        settingWritten = true;
                    });
                for (int block = 0; block < 40 || !settingWritten; ++block)
                {
                    for (auto* parameter : processor->getParameters())
                        parameter->setValueNotifyingHost(static_cast<float>((block * 7 + round) % 10) /
                                                         10.0f);
                    buffer.clear();
                    processor->processBlock(buffer, midi);
                    std::this_thread::yield();
                }
                processor.reset();
            }
            done = true;
        });

    ASSERT_TRUE(dispatchMessagesUntil([&] { return done.load(); }));
    host.join();
}
