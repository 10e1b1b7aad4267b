/*
 * Checks how GainReadout shows a gain parameter's value on a label. It shows it while the value
 * changes and hides it at a gesture's end or after a pause. Changes made on a host thread are only
 * recorded, and the label changes only when the test calls `update()`, as the editor's poll would.
 * Changes on the test's own thread reach the label at once, as message-thread changes do. Each
 * test drives the parameter through `set` and the gesture calls, then reads the label's visibility
 * and text.
 */
#include "GainReadout.h"
#include "MessagePump.h"
#include "PluginProcessor.h"
#include "ShownTexts.h"

#include <gtest/gtest.h>

#include <functional>
#include <thread>

namespace
{
// Runs the given calls on a thread of their own, as a host's automation thread would.
void onHostThread(const std::function<void()>& calls)
{
    // The join makes every call finish, and its change be recorded, before the test goes on, so no
    // check races the host thread.
    std::thread host(calls);
    host.join();
}

class GainReadoutTest : public testing::Test
{
public:
    void SetUp() override
    {
        // Starting hidden means any later visible state was set by the read-out and not left over
        // from the label's own default.
        label.setVisible(false);
        readout = std::make_unique<GainReadout>(input, label);
    }

    // `setValueNotifyingHost` takes a 0..1 value, so the raw gain is converted first; 0.5 is shown
    // as "-6.0 dB", which matches 20·log10(0.5) ≈ -6.02.
    void set(float rawValue) { input.setValueNotifyingHost(input.convertTo0to1(rawValue)); }

    // The message thread's next look at what the host threads recorded, as its owner's poll
    // takes it.
    void deliver() { readout->update(); }

    // `input` is initialised from `processor`, so `processor` must stay declared above it;
    // `readout`, declared last, is destroyed before the `label` it writes to.
    PluginProcessor processor;
    juce::RangedAudioParameter& input = *processor.valueTreeState->getParameter("input");
    juce::Label label;
    std::unique_ptr<GainReadout> readout;
};
} // namespace

// The host's thread only records the change: it posts nothing, and the read-out keeps no
// timer that would wake an idle window. Its owner's poll brings the change over.
TEST_F(GainReadoutTest, AChangeOnAHostThreadShowsOnlyAtTheOwnersPoll)
{
    // `shown` collects each text the label takes, so a text shown and cleared again between the
    // checks would still be caught.
    const ShownTexts shown(label);
    onHostThread([this] { set(0.5f); });
    EXPECT_FALSE(label.isVisible());
    EXPECT_EQ(label.getText(), "");

    // Any timer of the read-out, or anything posted, would have shown it by then.
    ASSERT_TRUE(dispatchMessagesUntilTimerFires(100));
    EXPECT_TRUE(shown.texts.isEmpty());

    // Exactly one text, from the one recorded change, is expected at this poll.
    deliver();
    EXPECT_EQ(shown.texts, juce::StringArray("-6.0 dB"));
    EXPECT_TRUE(label.isVisible());
}

// Each case ends in a different order of changes and gesture ends, and only what came last decides
// whether the label is shown.
TEST_F(GainReadoutTest, TheLatestOfChangesAndGestureEndsDecides)
{
    struct Case
    {
        const char* name;
        std::function<void(GainReadoutTest&)> calls;
        bool shown;
    };
    const std::vector<Case> cases{
        {"a complete gesture",
         [](GainReadoutTest& t)
         {
             t.input.beginChangeGesture();
             t.set(2.0f);
             t.input.endChangeGesture();
         },
         false},
        {"a gesture without a change",
         [](GainReadoutTest& t)
         {
             t.input.beginChangeGesture();
             t.input.endChangeGesture();
         },
         false},
        {"a change after a complete gesture",
         [](GainReadoutTest& t)
         {
             t.input.beginChangeGesture();
             t.input.endChangeGesture();
             t.set(0.5f);
         },
         true},
        {"a complete gesture after a change",
         [](GainReadoutTest& t)
         {
             t.set(0.5f);
             t.input.beginChangeGesture();
             t.input.endChangeGesture();
         },
         false},
    };

    for (const auto& c : cases)
    {
        // A fresh read-out per case, on a reset label, keeps one case's recorded state from
        // leaking into the next.
        readout = std::make_unique<GainReadout>(input, label);
        label.setVisible(false);
        label.setText({}, juce::dontSendNotification);

        onHostThread([&] { c.calls(*this); });
        deliver();
        EXPECT_EQ(label.isVisible(), c.shown) << c.name;
        EXPECT_EQ(label.getText().isEmpty(), !c.shown) << c.name;
    }
}

TEST_F(GainReadoutTest, AShownReadOutFollowsEveryChangeAndHidesAtTheGestureEnd)
{
    onHostThread(
        [this]
        {
            input.beginChangeGesture();
            set(0.5f);
        });
    deliver();
    EXPECT_EQ(label.getText(), "-6.0 dB");

    // The top of the normalisable range is expected to read "12.0 dB", and 0 reads "-Inf dB", so
    // the label follows each step while the gesture stays open.
    onHostThread([this] { set(input.getNormalisableRange().end); });
    deliver();
    EXPECT_EQ(label.getText(), "12.0 dB");

    onHostThread([this] { set(0.0f); });
    deliver();
    EXPECT_EQ(label.getText(), "-Inf dB");
    EXPECT_TRUE(label.isVisible());

    onHostThread([this] { input.endChangeGesture(); });
    deliver();
    EXPECT_FALSE(label.isVisible());
    EXPECT_EQ(label.getText(), "");
}

// The test body runs on the message thread, so no `deliver()` is needed here.
TEST_F(GainReadoutTest, AChangeOnTheMessageThreadShowsAtOnce)
{
    set(0.5f);
    EXPECT_TRUE(label.isVisible());
    EXPECT_EQ(label.getText(), "-6.0 dB");
}

TEST_F(GainReadoutTest, ChangesWithoutAGestureHideAfterAPause)
{
    onHostThread([this] { set(0.5f); });
    // The time is taken before the value is delivered, so the elapsed time it measures is never
    // shorter than the time the label was shown.
    const auto shownAt = juce::Time::getMillisecondCounter();
    deliver();
    ASSERT_TRUE(label.isVisible());

    // Polled, it hides after the pause.
    EXPECT_TRUE(dispatchMessagesUntil(
        [this]
        {
            deliver();
            return !label.isVisible();
        }));
    EXPECT_GE(juce::Time::getMillisecondCounter() - shownAt,
              static_cast<juce::uint32>(GainReadout::idleMilliseconds));
    EXPECT_EQ(label.getText(), "");
}

TEST_F(GainReadoutTest, AnOpenGestureKeepsTheReadOutThroughAPause)
{
    onHostThread(
        [this]
        {
            input.beginChangeGesture();
            set(0.5f);
        });
    deliver();
    // Polled all along a pause longer than the idle time.
    const auto pauseEnd =
        juce::Time::getMillisecondCounter() + static_cast<juce::uint32>(GainReadout::idleMilliseconds + 100);
    EXPECT_TRUE(dispatchMessagesUntil(
        [&]
        {
            deliver();
            return juce::Time::getMillisecondCounter() >= pauseEnd;
        }));
    EXPECT_TRUE(label.isVisible());
    EXPECT_EQ(label.getText(), "-6.0 dB");

    onHostThread([this] { input.endChangeGesture(); });
    deliver();
    EXPECT_FALSE(label.isVisible());
}

TEST_F(GainReadoutTest, AValueToldAgainIsNoChange)
{
    // As a restore or a preset load tells every parameter its value again.
    onHostThread([this] { input.sendValueChangedMessageToListeners(input.getValue()); });
    deliver();
    EXPECT_FALSE(label.isVisible());
    EXPECT_EQ(label.getText(), "");

    set(0.5f);
    ASSERT_TRUE(label.isVisible());
    // Showing the value and then ending a gesture leaves the label hidden, so a repeated value
    // after the hide must not bring it back.
    input.beginChangeGesture();
    input.endChangeGesture();
    ASSERT_FALSE(label.isVisible());
    input.sendValueChangedMessageToListeners(input.getValue());
    EXPECT_FALSE(label.isVisible());
}

TEST_F(GainReadoutTest, ChangesOfOtherParametersLeaveItAlone)
{
    onHostThread(
        [this]
        {
            // Only the input's read-out is built here, so the output's writes and gesture must
            // leave it hidden and empty.
            auto& output = *processor.valueTreeState->getParameter("output");
            output.setValueNotifyingHost(0.1f);
            output.beginChangeGesture();
            output.endChangeGesture();
        });
    deliver();
    EXPECT_FALSE(label.isVisible());
    EXPECT_EQ(label.getText(), "");
}
