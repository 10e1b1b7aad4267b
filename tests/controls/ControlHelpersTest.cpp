/*
 * Tests the filmstrip controls. FilmstripLayout maps a knob position to a frame and a source
 * rectangle. FilmstripLookAndFeel copies that frame from its picture. PictureSwitch draws a switch
 * parameter's state from a strip, or from a picture shown only while on.
 * QVImageStore::Substitution swaps in test pictures whose frames are coded, so that
 * frameCoding::frameShown can tell from the painted pixels which frame was drawn, or give -1 when
 * the pixels mix frames.
 */
#include "ControlTestSupport.h"
#include "FilmstripLayout.h"
#include "FilmstripLookAndFeel.h"
#include "PictureSwitch.h"

#include <BinaryData.h>

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// Draws a filmstrip look-and-feel at a position into an area of the given size.
int frameDrawn(FilmstripLookAndFeel& lookAndFeel, float position, int width, int height)
{
    // The image starts cleared, so pixels that are not drawn keep an alpha of zero.
    juce::Image painted(juce::Image::ARGB, width, height, true, juce::SoftwareImageType());
    juce::Graphics g(painted);
    juce::Slider slider;
    // The two angle arguments are arbitrary here; the expected frames follow from the position
    // alone.
    lookAndFeel.drawRotarySlider(g, 0, 0, width, height, position, 1.0f, 5.0f, slider);
    return frameCoding::frameShown(painted);
}

// Any embedded picture serves, since its pixels are substituted in each test.
const char* const anyFilmstrip = BinaryData::Drive_Square_png;
} // namespace

TEST(FilmstripLayout, KnobGridShowsTheCeilingOfPositionTimes99)
{
    struct Case
    {
        float position;
        int frame;
    };
    // frameFor gives the ceiling of position × 99, so any position above zero shows at least frame
    // 1.
    const Case cases[]{
        {0.0f, 0},                                                // only the very minimum shows frame 0
        {1.0e-6f, 1}, {0.001f, 1}, {0.02f, 2}, {0.48784372f, 49}, // 48.2965
        {0.5f, 50},                                               // 49.5: first frame of the sixth row
        {0.6f, 60},                                               // 59.4 goes up, not to the nearest
        {1.0f, 99},
    };
    const auto layout = FilmstripLayout::knobGrid();
    for (const auto& c : cases)
        EXPECT_EQ(layout.frameFor(c.position), c.frame) << c.position;
}

TEST(FilmstripLayout, WholeProductsShowTheirOwnFrameAndAnythingAboveTheNext)
{
    const auto layout = FilmstripLayout::knobGrid();
    for (int frame = 1; frame < 99; ++frame)
    {
        // The largest single-precision position whose product stays at or below the frame.
        auto position = static_cast<float>(frame) / 99.0f;
        // Stepping down until the product is at or below the frame, then up while the next float
        // still is, finds the last float that maps to the frame. The float just above it must then
        // map to frame + 1, so no rounding puts a product on the wrong side.
        while (position * 99.0f > static_cast<float>(frame))
            position = std::nextafter(position, 0.0f);
        while (std::nextafter(position, 1.0f) * 99.0f <= static_cast<float>(frame))
            position = std::nextafter(position, 1.0f);

        EXPECT_EQ(layout.frameFor(position), frame);
        EXPECT_EQ(layout.frameFor(std::nextafter(position, 1.0f)), frame + 1);
    }
}

TEST(FilmstripLayout, SourceIsTheFrameAtTheDrawAreaSize)
{
    const auto grid = FilmstripLayout::knobGrid();
    // Frame 50 sits in row 5, column 0 of a ten-column grid, so y = 5 × 83 = 415. Frame 99 is at
    // row 9, column 9, giving x = 9 × 89 = 801 and y = 9 × 84 = 756.
    EXPECT_EQ(grid.sourceFor(0.5f, 87, 83), juce::Rectangle<int>(0, 415, 87, 83));
    EXPECT_EQ(grid.sourceFor(1.0f, 89, 84), juce::Rectangle<int>(801, 756, 89, 84));
    EXPECT_EQ(grid.sourceFor(0.48784372f, 89, 84), juce::Rectangle<int>(801, 336, 89, 84));

    // Another rule, for knobs of a few positions: one column, the highest value on top.
    const FilmstripLayout selector{1, [](float p) { return 2 - static_cast<int>(2.0f * p); }};
    EXPECT_EQ(selector.sourceFor(0.0f, 21, 101), juce::Rectangle<int>(0, 202, 21, 101));
    EXPECT_EQ(selector.sourceFor(0.99f, 21, 101), juce::Rectangle<int>(0, 101, 21, 101));
    EXPECT_EQ(selector.sourceFor(1.0f, 21, 101), juce::Rectangle<int>(0, 0, 21, 101));
}

TEST(FilmstripLookAndFeel, CopiesOneFrameUnscaledFromItsPicture)
{
    // The picture is swapped for a 10 × 10 grid of coded 30 × 20 frames.
    const QVImageStore::Substitution coded(anyFilmstrip, frameCoding::grid(10, 10, 30, 20));
    FilmstripLookAndFeel lookAndFeel({anyFilmstrip, BinaryData::Drive_Square_pngSize});

    EXPECT_EQ(frameDrawn(lookAndFeel, 0.0f, 30, 20), 0);
    EXPECT_EQ(frameDrawn(lookAndFeel, 0.37f, 30, 20), 37);
    EXPECT_EQ(frameDrawn(lookAndFeel, 1.0f, 30, 20), 99);
    // Drawn at another size, the copied window spans two frames.
    EXPECT_EQ(frameDrawn(lookAndFeel, 0.37f, 45, 20), -1);
}

TEST(FilmstripLookAndFeel, NullPictureDrawsNothing)
{
    const char notAPicture[] = "not a picture";
    // These bytes cannot decode as an image, and the look-and-feel must then draw nothing at all.
    FilmstripLookAndFeel lookAndFeel({notAPicture, static_cast<int>(sizeof(notAPicture))});
    juce::Image painted(juce::Image::ARGB, 30, 20, true, juce::SoftwareImageType());
    juce::Graphics g(painted);
    juce::Slider slider;
    lookAndFeel.drawRotarySlider(g, 0, 0, 30, 20, 0.5f, 0.0f, 1.0f, slider);
    EXPECT_EQ(painted.getPixelAt(15, 10).getAlpha(), 0);
}

class PictureSwitchTest : public ::testing::Test, protected ControlFixture
{
protected:
    const char* const resource = BinaryData::Dsw1_png;
    EmbeddedImage picture{resource, BinaryData::Dsw1_pngSize};
};

TEST_F(PictureSwitchTest, StripShowsOffAboveOnAndNeverTheOddLastRow)
{
    // Frame 0 shows while off and frame 1 while on.
    const QVImageStore::Substitution coded(resource, frameCoding::strip(28, 65, true));
    PictureSwitch toggle(tree(), "phase1", helpTexts, SwitchPicture::strip(picture));
    toggle.setSize(28, 65);

    EXPECT_EQ(frameCoding::frameShown(paintedImage(toggle)), 0);
    // Sets the parameter as a host would; the button's toggle state and picture follow it.
    automate("phase1", 1.0f);
    EXPECT_TRUE(toggle.getToggleState());
    EXPECT_EQ(frameCoding::frameShown(paintedImage(toggle)), 1);
}

TEST_F(PictureSwitchTest, FrameIsCentredAtItsNaturalSize)
{
    const QVImageStore::Substitution coded(resource, frameCoding::strip(28, 65, false));
    PictureSwitch toggle(tree(), "phase1", helpTexts, SwitchPicture::strip(picture));

    toggle.setSize(30, 65); // one column free at each side
    auto painted = paintedImage(toggle);
    EXPECT_EQ(painted.getPixelAt(0, 30).getAlpha(), 0);
    // Columns 1 to 28 hold the 28-pixel frame, centred in the 30-pixel width.
    EXPECT_EQ(painted.getPixelAt(1, 30), frameCoding::colourOf(0));
    EXPECT_EQ(painted.getPixelAt(28, 30), frameCoding::colourOf(0));
    EXPECT_EQ(painted.getPixelAt(29, 30).getAlpha(), 0);

    // Smaller: the frame's centre, from (-4, -7.5), not scaled (the renderer softens the last
    // column of a half-pixel placement, so the inside is read).
    toggle.setSize(20, 50);
    // Only the inner 18 × 48 is read, away from the softened edge.
    EXPECT_EQ(frameCoding::frameShown(paintedImage(toggle).getClippedImage({1, 1, 18, 48})), 0);
}

TEST_F(PictureSwitchTest, PictureWhileOnOnlyAndInItsOwnArea)
{
    const QVImageStore::Substitution coded(resource, frameCoding::grid(1, 1, 15, 16));
    PictureSwitch phase(tree(), "phase1", helpTexts,
                        SwitchPicture::whileOn(picture, juce::Rectangle<float>(8, 8, 15, 16)));
    phase.setSize(47, 28);

    auto painted = paintedImage(phase);
    EXPECT_EQ(painted.getPixelAt(15, 15).getAlpha(), 0) << "nothing while off";

    automate("phase1", 1.0f);
    painted = paintedImage(phase);
    EXPECT_EQ(frameCoding::frameShown(painted.getClippedImage({8, 8, 15, 16})), 0);
    // To the left of, right of and below that area, nothing is drawn.
    EXPECT_EQ(painted.getPixelAt(7, 15).getAlpha(), 0);
    EXPECT_EQ(painted.getPixelAt(23, 15).getAlpha(), 0);
    EXPECT_EQ(painted.getPixelAt(15, 24).getAlpha(), 0);
}

TEST_F(PictureSwitchTest, ClickTogglesTheParameterAsOneGesture)
{
    // Counts the starts and ends of gestures; value changes are ignored.
    struct GestureCounter final : juce::AudioProcessorParameter::Listener
    {
        void parameterValueChanged(int, float) override {}
        void parameterGestureChanged(int, bool starting) override { (starting ? begun : ended) += 1; }
        int begun = 0, ended = 0;
    } gestures;

    PictureSwitch toggle(tree(), "phase1", helpTexts, SwitchPicture::strip(picture));
    parameter("phase1").addListener(&gestures);
    toggle.triggerClick();
    // Gives posted updates time to reach the parameter before the listener is removed.
    dispatchMessagesFor(20);
    parameter("phase1").removeListener(&gestures);

    // One click sets the parameter to 1, with exactly one start and one end.
    EXPECT_EQ(parameter("phase1").getValue(), 1.0f);
    EXPECT_EQ(gestures.begun, 1);
    EXPECT_EQ(gestures.ended, 1);
}
