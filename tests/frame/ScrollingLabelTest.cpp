#include "FrameFixture.h"
#include "SyntheticMouseEvent.h"

#include "QVScrollableLabel.h"

#include <cstddef>
#include <new>

namespace
{
// A scrolling label whose mouse position the test decides.
class HoveredLabel : public QVScrollableLabel
{
public:
    // Drawn once with its text, so that it knows whether the text overflows.
    explicit HoveredLabel(const juce::String& text)
    {
        setFont(juce::Font(20.0f));
        setSize(100, 30);
        setText(text, juce::dontSendNotification);
        paintOnce();
    }
    bool pointerOver = true;

    int overflow() const
    {
        const auto border = getBorderSize();
        return static_cast<int>(std::ceil(getFont().getStringWidthFloat(getText()))) -
               (getWidth() - border.getLeft() - border.getRight());
    }
    void paintOnce() { createComponentSnapshot(getLocalBounds()); }
    int delay() const { return scrollDelayMs; }
    void enter() { mouseEnter(syntheticMouseEvent(*this, {})); }
    void leave() { mouseExit(syntheticMouseEvent(*this, {})); }

protected:
    bool isPointerOver() const override { return pointerOver; }
};

const juce::String longText{"A preset name far too long to fit into the label"};
} // namespace

TEST(ScrollingLabel, TextThatFitsNeverSlides)
{
    HoveredLabel label("Fits");
    EXPECT_FALSE(label.getIsOverflowing());
    label.enter();
    // A delayed start would have come by the end of the delay on the timers' own clock.
    ASSERT_TRUE(dispatchMessagesUntilTimerFires(label.delay()));
    EXPECT_FALSE(label.isTimerRunning());
    label.leave();
    EXPECT_FLOAT_EQ(label.getScrollProgress(), 0.0f);
}

TEST(ScrollingLabel, SlidesAfterTheDelayUntilTheEndIsInView)
{
    HoveredLabel label(longText);
    ASSERT_TRUE(label.getIsOverflowing());

    // Still at rest 300 ms into the delay, on the timers' own clock, which a busy machine
    // slows for every timer alike. The look is started before the hover, so it comes first
    // however long the machine holds the test back in between.
    bool slidingEarly = true;
    auto progressEarly = -1.0f;
    OneShotTimer early(300,
                       [&]
                       {
                           slidingEarly = label.isTimerRunning();
                           progressEarly = label.getScrollProgress();
                       });
    label.enter();
    ASSERT_TRUE(early.waitUntilFired());
    EXPECT_FALSE(slidingEarly);
    EXPECT_FLOAT_EQ(progressEarly, 0.0f);
    EXPECT_TRUE(dispatchMessagesUntil([&] { return label.getScrollProgress() > 0.0f; }));
    EXPECT_TRUE(label.isTimerRunning());
    EXPECT_EQ(label.getTimerInterval(), 41);
    label.stopTimer();
    label.leave();
    EXPECT_FLOAT_EQ(label.getScrollProgress(), 0.0f);

    // 2 % of the overflow per tick, in single precision, until 1.0 is passed.
    auto expected = 0.0f;
    int ticks = 0;
    label.startTimer(1000);
    while (label.isTimerRunning() && ticks < 100)
    {
        label.timerCallback();
        if (label.isTimerRunning())
        {
            expected += 0.02f;
            ++ticks;
        }
    }
    EXPECT_EQ(ticks, 51);
    EXPECT_FLOAT_EQ(label.getScrollProgress(), expected);
    EXPECT_NEAR(label.getScrollProgress(), 1.0199996f, 1.0e-6f);
    EXPECT_EQ(label.getScrollOffset(),
              static_cast<int>(label.getScrollProgress() * static_cast<float>(label.overflow())));

    // Leaving jumps back to the start.
    label.leave();
    EXPECT_FLOAT_EQ(label.getScrollProgress(), 0.0f);
    EXPECT_EQ(label.getScrollOffset(), 0);
}

TEST(ScrollingLabel, LeavingWithinTheDelayStopsAtTheFirstTick)
{
    HoveredLabel label(longText);
    label.enter();
    label.pointerOver = false;
    label.leave();
    // The delayed start comes; its first tick, at least a step's interval later, stops the
    // timer without a step.
    EXPECT_TRUE(dispatchMessagesUntil([&] { return label.isTimerRunning(); }));
    EXPECT_TRUE(dispatchMessagesUntil([&] { return !label.isTimerRunning(); }));
    EXPECT_FLOAT_EQ(label.getScrollProgress(), 0.0f);
}

TEST(ScrollingLabel, ATextThatBecomesShortIsDrawnAtItsPlace)
{
    HoveredLabel label(longText);
    label.enter();
    label.startTimer(1000);
    for (int tick = 0; tick < 10; ++tick)
        label.timerCallback();
    EXPECT_GT(label.getScrollOffset(), 0);

    label.setText("Short", juce::dontSendNotification);
    label.paintOnce();
    EXPECT_EQ(label.getScrollOffset(), 0);

    // Long again before the mouse leaves: drawn at the offset of the progress at once.
    label.setText(longText, juce::dontSendNotification);
    label.paintOnce();
    EXPECT_EQ(label.getScrollOffset(),
              static_cast<int>(label.getScrollProgress() * static_cast<float>(label.overflow())));
    label.stopTimer();
}

// The delayed start must not reach a label that is gone: the editor may close within half a
// second of the mouse entering the name. A new label then stands where the old one was, so
// that a call aimed at the old address would start the new label's timer.
TEST(ScrollingLabel, ALabelDestroyedWithinTheDelayIsNotReached)
{
    alignas(HoveredLabel) std::byte storage[sizeof(HoveredLabel)];
    auto* label = new (storage) HoveredLabel(longText);
    label->enter();
    label->~HoveredLabel();

    auto* successor = new (storage) HoveredLabel("Successor");
    // By the end of the delay the dead label's start has come, and gone nowhere.
    ASSERT_TRUE(dispatchMessagesUntilTimerFires(successor->delay()));
    EXPECT_FALSE(successor->isTimerRunning());
    successor->~HoveredLabel();
}
