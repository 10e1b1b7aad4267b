#include "FrameFixture.h"
#include "PluginEditor.h"

// The whole window (frame and rack) left open with nothing happening: the rack's poll keeps
// running, and nothing in the window asks to be drawn again, for the poll finds no change.
TEST_F(FrameTest, AnIdleWindowAsksForNoRepaintOverItsPolls)
{
    const std::unique_ptr<juce::AudioProcessorEditor> window(processor->createEditor());
    // Shown, as a host shows it: repaints of a hidden window go nowhere.
    window->setVisible(true);
    // What opening posted (the attachments' first values, the status line) is delivered first.
    ASSERT_TRUE(dispatchMessagesUntilTimerFires(PluginEditor::pollMilliseconds));

    RepaintCounter repaints(*window);
    repaints.count = 0; // the counter's own arrival
    for (int poll = 0; poll < 12; ++poll)
        ASSERT_TRUE(dispatchMessagesUntilTimerFires(PluginEditor::pollMilliseconds));
    EXPECT_EQ(repaints.count, 0);

    // A change is still drawn.
    setParameter("amp2", 0.0f);
    ASSERT_TRUE(dispatchMessagesUntilTimerFires(PluginEditor::pollMilliseconds));
    EXPECT_GT(repaints.count, 0);
}
