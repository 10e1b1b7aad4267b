/*
 * Checks the Ostrine tone selector, a three-frame lever strip where tone 0 shows the bottom frame,
 * tone 1 the middle one and tone 2 the top one. It also covers how a drag, a double-click or an
 * Alt press moves the tone, and the selector's help text. Tests set real tone values, converted
 * into the parameter's normalised range, and read the raw value back from the tree. Most tests
 * paint with the strip swapped for flat-coloured frames, so the frame shown reads back as a
 * number.
 */
#include "ControlTestSupport.h"
#include "EmbeddedImage.h"
#include "OstrineKnobSelector.h"
#include "SyntheticMouseEvent.h"

#include <BinaryData.h>

#include <gtest/gtest.h>

namespace
{
constexpr int width = 21;
constexpr int height = 101;

class OstrineSelector : public ::testing::Test, protected ControlFixture
{
protected:
    void set(const juce::String& id, float value)
    {
        // Takes a tone value, not a normalised one, and converts it through the parameter's range.
        parameter(id).setValueNotifyingHost(parameter(id).convertTo0to1(value));
    }
    float value(const juce::String& id) { return tree().getRawParameterValue(id)->load(); }

    std::unique_ptr<OstrineKnobSelector> make(const juce::String& id)
    {
        auto selector = std::make_unique<OstrineKnobSelector>(tree(), id, helpTexts);
        selector->setSize(width, height);
        return selector;
    }

    void press(juce::Component& c, juce::Point<float> at, juce::ModifierKeys mods = {})
    {
        c.mouseDown(syntheticMouseEvent(c, at, mods.withFlags(juce::ModifierKeys::leftButtonModifier)));
    }
};

// Frame 0 of the coded strip is the top one (Lead), frame 2 the bottom one (Bass).
juce::Image codedStrip()
{
    // One column of three frames, each the selector's 21 by 101.
    return frameCoding::grid(1, 3, width, height);
}
} // namespace

TEST_F(OstrineSelector, LeverFollowsTheToneValue)
{
    const QVImageStore::Substitution coded(BinaryData::LBN_selector_png, codedStrip());
    for (const juce::String id : {"sideSelector1", "sideSelector2"})
    {
        auto selector = make(id);
        EXPECT_EQ(frameCoding::frameShown(paintedImage(*selector)), 1) << id << " at its default, Normal";
        // The frame is 2 minus the tone: tone 0 shows frame 2 and tone 2 shows frame 0.
        for (const auto& [tone, frame] : {std::pair{0.0f, 2}, {2.0f, 0}, {1.0f, 1}})
        {
            set(id, tone);
            EXPECT_EQ(selector->getValue(), tone) << id;
            EXPECT_EQ(frameCoding::frameShown(paintedImage(*selector)), frame) << id << " at " << tone;
        }
    }
}

TEST_F(OstrineSelector, TheStepIsTruncatedFromThePosition)
{
    const QVImageStore::Substitution coded(BinaryData::LBN_selector_png, codedStrip());
    auto selector = make("sideSelector1");
    const struct
    {
        float position;
        int frame;
    } cases[]{{0.0f, 2}, {0.49f, 2}, {std::nextafter(0.5f, 0.0f), 2},
              {0.5f, 1}, {0.75f, 1}, {std::nextafter(1.0f, 0.0f), 1},
              {1.0f, 0}};
    // The position times 2, truncated, gives the tone, and the frame is 2 minus that: 0.49 and
    // anything just below 0.5 give frame 2, 0.5 gives frame 1, and only exactly 1.0 gives frame 0;
    // the reversed angles 2.5 to -1 change nothing.
    for (const auto& c : cases)
        for (const auto& [start, end] : {std::pair{0.0f, 1.0f}, {2.5f, -1.0f}})
        {
            juce::Image painted(juce::Image::ARGB, width, height, true, juce::SoftwareImageType());
            juce::Graphics g(painted);
            selector->getLookAndFeel().drawRotarySlider(g, 0, 0, width, height, c.position, start, end,
                                                        *selector);
            EXPECT_EQ(frameCoding::frameShown(painted), c.frame)
                << c.position << " angles " << start << ", " << end;
        }
}

TEST_F(OstrineSelector, RealStripHoldsThreeFramesOfTheSelectorsSize)
{
    auto selector = make("sideSelector1");
    const auto strip = EmbeddedImage{BinaryData::LBN_selector_png, BinaryData::LBN_selector_pngSize}.decode();
    ASSERT_EQ(strip.getWidth(), width);
    ASSERT_EQ(strip.getHeight(), 3 * height);
    // The middle frame, Normal, starts one frame height down, and it is what a fresh selector
    // paints.
    const auto middle = strip.getClippedImage({0, height, width, height});
    const auto painted = paintedImage(*selector);
    int differing = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            differing += painted.getPixelAt(x, y) != middle.getPixelAt(x, y) ? 1 : 0;
    EXPECT_EQ(differing, 0);
}

TEST_F(OstrineSelector, TwoHundredPixelsCoverTheRange)
{
    const juce::Point<float> at{10.0f, 50.0f};
    const struct
    {
        float up;
        float tone;
    } drags[]{{49.0f, 1.0f}, {51.0f, 2.0f}, {-51.0f, 0.0f}, {-49.0f, 1.0f}, {400.0f, 2.0f}};
    // 200 pixels span tones 0 to 2, 100 pixels per tone, and the value snaps to the nearest tone:
    // 51 up from 1 gives 1.51, so 2; 49 up gives 1.49, so 1; 51 down gives 0.49, so 0; 400 up is
    // held at 2.
    for (const auto& d : drags)
    {
        // Each drag gets a fresh selector set to Normal, so the drags don't add up.
        auto selector = make("sideSelector1");
        set("sideSelector1", 1.0f);
        press(*selector, at);
        selector->mouseDrag(syntheticMouseEvent(*selector, at + juce::Point<float>(0.0f, -d.up), at, {}));
        selector->mouseUp(syntheticMouseEvent(*selector, at + juce::Point<float>(0.0f, -d.up), at, {}));
        EXPECT_EQ(value("sideSelector1"), d.tone) << d.up << " pixels up";
    }
}

TEST_F(OstrineSelector, SettingTheValueItHoldsNotifiesNobody)
{
    auto selector = make("sideSelector1");
    int changes = 0;
    selector->onValueChange = [&changes] { ++changes; };
    // The selector already holds 1, Normal, so setting 1 again never calls onValueChange.
    selector->setValue(1.0, juce::sendNotificationSync);
    EXPECT_EQ(changes, 0);
    selector->setValue(2.0, juce::sendNotificationSync);
    EXPECT_EQ(changes, 1);
    // The change to 2 also reaches the tree's raw value.
    EXPECT_EQ(value("sideSelector1"), 2.0f);
}

TEST_F(OstrineSelector, HelpTextAndReturnToNormal)
{
    auto selector = make("sideSelector2");
    EXPECT_EQ(selector->getHelpText(), "Tone Selector");
    selector->mouseEnter(hoverEvent(*selector, {1, 1}));
    selector->mouseExit(hoverEvent(*selector, {1, 1}));
    EXPECT_EQ(helpTexts.delivered(), (std::vector<juce::String>{"Tone Selector", ""}));

    set("sideSelector2", 2.0f);
    // A double-click returns the tone to 1, Normal.
    selector->mouseDoubleClick(syntheticMouseEvent(*selector, {10, 10}, {10, 10}, {}, 2));
    EXPECT_EQ(value("sideSelector2"), 1.0f);
    set("sideSelector2", 0.0f);
    // An Alt press on its own, with no release, already resets the tone to Normal.
    press(*selector, {10, 10}, juce::ModifierKeys::altModifier);
    EXPECT_EQ(value("sideSelector2"), 1.0f);
}
