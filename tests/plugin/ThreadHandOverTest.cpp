// What crosses between a host's threads and the message thread. These tests also run in the
// ThreadSanitizer build, where any unordered access between the threads fails them.
#include "MessagePump.h"
#include "PluginProcessor.h"
#include "ValueChangeRecorder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace
{
juce::MemoryBlock blobOf(const juce::String& xml)
{
    juce::MemoryBlock block;
    juce::AudioProcessor::copyXmlToBinary(*juce::parseXML(xml), block);
    return block;
}

// Runs the messages posted to the message thread until the condition holds.
template <typename Condition> void dispatchUntil(Condition&& condition)
{
    while (!condition())
        if (!juce::dispatchNextMessageOnSystemQueue(true))
            std::this_thread::yield();
}
} // namespace

// The host restores its state on a thread of its own while the editor's preset bar, on the
// message thread, reads the preset name through its own copy of the preset manager, loads
// presets and is opened and closed.
TEST(ThreadHandOverTest, PresetNameRestoredOnAHostThreadReachesTheMessageThread)
{
    PluginProcessor processor;
    auto barManager = std::make_unique<QVPresetManager>(*processor.presetManager);
    ValueChangeRecorder listener;
    barManager->presetName.addListener(&listener);

    const auto first = blobOf("<Parameters presetName=\"First\" presetPath=\"/first.preset\">"
                              "<PARAM id=\"drive1\" value=\"0.25\"/></Parameters>");
    const auto second = blobOf("<Parameters presetName=\"Second\" presetPath=\"/second.preset\">"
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
    dispatchUntil(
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
        });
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
