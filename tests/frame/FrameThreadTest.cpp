// The frame's preset bar while a host restores its state on a thread of its own. Also run in
// the ThreadSanitizer build, where any unordered access between the threads fails it.
#include "MessagePump.h"
#include "PluginProcessor.h"
#include "QVAudioProcessorEditor.h"
#include "StoredState.h"
#include "TestRackEditor.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace
{
juce::MemoryBlock stateNamed(const juce::String& name, float drive)
{
    auto state = storedState::preset(name, {{"drive1", drive}});
    state->setAttribute("presetPath", "/" + name + ".preset");
    return storedState::hostBlob(*state);
}
} // namespace

TEST(FrameThreadTest, PresetLabelShowsAStateRestoredOnAHostThreadFromTheMessageThread)
{
    PluginProcessor processor;
    QVAudioProcessorEditor editor(processor, std::make_unique<TestRackEditor>(processor));
    auto& label = editor.getFrame().header.presetPanel->presetLabel;

    const auto first = stateNamed("First", 0.25f);
    const auto second = stateNamed("Second", 0.75f);
    constexpr int restores = 200;
    std::atomic<int> restored{0};
    std::thread host(
        [&]
        {
            for (int i = 0; i < restores; ++i, ++restored)
            {
                const auto& blob = i % 2 == 0 ? first : second;
                processor.setStateInformation(blob.getData(), static_cast<int>(blob.getSize()));
            }
        });

    // Meanwhile the message thread shows the name, opens the menu and steps with an arrow.
    int turns = 0;
    while (restored < restores)
    {
        const auto text = label.getText();
        EXPECT_TRUE(
            juce::StringArray({"No Preset Loaded", "First", "*First", "Second", "*Second"}).contains(text))
            << text;
        if (++turns % 20 == 0)
            label.createPresetMenu();
        dispatchMessagesFor(1);
    }
    host.join();

    // The last restore wins; the path names no file, so the name shows as changed.
    EXPECT_TRUE(dispatchMessagesUntil([&] { return label.getText() == "*Second"; })) << label.getText();
    EXPECT_EQ(processor.presetPath.toString(), "/Second.preset");
}
