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
    void setProgress(float progress) { scrollProgress = progress; }
    void enter() { mouseEnter(syntheticMouseEvent(*this, {})); }
    void leave() { mouseExit(syntheticMouseEvent(*this, {})); }

protected:
    bool isPointerOver() const override { return pointerOver; }
};

const juce::String longText{"A preset name far too long to fit into the label"};

// The label as it is drawn by laying out its whole text: fitted into the space inside the
// border at rest, as wide as the text and moved left while it slides.
juce::Image wholeTextPicture(HoveredLabel& label)
{
    juce::Image picture(juce::Image::ARGB, label.getWidth(), label.getHeight(), true);
    juce::Graphics g(picture);
    const auto border = label.getBorderSize();
    const auto available = label.getWidth() - border.getLeftAndRight();
    const auto width = static_cast<int>(std::ceil(label.getFont().getStringWidthFloat(label.getText())));
    const bool sliding = width > available && label.getScrollProgress() > 0.0f;
    g.setColour(label.findColour(juce::Label::backgroundColourId));
    g.fillRoundedRectangle(label.getLocalBounds().toFloat(), 4.0f);
    g.setColour(label.findColour(juce::Label::textColourId));
    g.setFont(label.getFont());
    g.drawFittedText(label.getText(), border.getLeft() - label.getScrollOffset(), border.getTop(),
                     sliding ? width : available, label.getHeight() - border.getTopAndBottom(),
                     label.getJustificationType(), 1, 1.0f);
    return picture;
}

// The largest difference of any channel of any pixel.
int largestDifference(const juce::Image& first, const juce::Image& second)
{
    const juce::Image::BitmapData a(first, juce::Image::BitmapData::readOnly);
    const juce::Image::BitmapData b(second, juce::Image::BitmapData::readOnly);
    int largest = 0;
    for (int y = 0; y < first.getHeight(); ++y)
        for (int x = 0; x < first.getWidth(); ++x)
        {
            const auto p = a.getPixelColour(x, y);
            const auto q = b.getPixelColour(x, y);
            for (const auto difference : {p.getRed() - q.getRed(), p.getGreen() - q.getGreen(),
                                          p.getBlue() - q.getBlue(), p.getAlpha() - q.getAlpha()})
                largest = std::max(largest, std::abs(difference));
        }
    return largest;
}

// Counts the glyphs a painting hands to the renderer.
class GlyphCountingRenderer : public juce::LowLevelGraphicsSoftwareRenderer
{
public:
    using juce::LowLevelGraphicsSoftwareRenderer::LowLevelGraphicsSoftwareRenderer;
    void drawGlyph(int glyphNumber, const juce::AffineTransform& transform) override
    {
        ++glyphs;
        juce::LowLevelGraphicsSoftwareRenderer::drawGlyph(glyphNumber, transform);
    }
    int glyphs = 0;
};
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

// Painting lays out only the glyphs in view, from the text's measured glyph positions; the
// picture must be the one the whole text gives, blanks at the ends and inside included.
TEST(ScrollingLabel, DrawsWhatTheWholeTextWouldShowAtRestAndWhileSliding)
{
    const juce::StringArray texts{
        longText,
        "  Blanks   before, inside   and after a name too long for the label   ",
        "A" + juce::String::repeatedString(" ", 40) + "name with a long gap in it",
        juce::String::repeatedString("Lead ", 200),
        "Fits",
    };
    for (const auto& text : texts)
        for (const auto progress : {0.0f, 0.02f, 0.3f, 0.5f, 0.77f, 1.0199996f})
        {
            HoveredLabel label(text);
            label.setProgress(progress);
            const auto shown = label.createComponentSnapshot(label.getLocalBounds());
            EXPECT_LE(largestDifference(shown, wholeTextPicture(label)), 2)
                << "\"" << text << "\" at " << progress;
        }
}

// A name of any length costs a painting only the glyphs that fit into the label.
TEST(ScrollingLabel, ALongTextSlidesWithoutLayingOutWhatIsOutOfView)
{
    HoveredLabel label(juce::String::repeatedString("Lead ", 20000));
    ASSERT_TRUE(label.getIsOverflowing());
    // (At the end of the slide such a text has moved past its end by 2 % of its overflow.)
    for (const auto progress : {0.0f, 0.02f, 0.5f, 0.98f})
    {
        label.setProgress(progress);
        juce::Image picture(juce::Image::ARGB, label.getWidth(), label.getHeight(), true);
        GlyphCountingRenderer renderer(picture);
        juce::Graphics g(renderer);
        label.paint(g);
        EXPECT_GT(renderer.glyphs, 0) << progress;
        EXPECT_LT(renderer.glyphs, 40) << progress;
    }
}
