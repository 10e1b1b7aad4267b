/*
 * Checks that the Ostrine LED paints its picture at its own size, centred in whatever bounds it
 * gets, paints nothing while hidden, and has no help text or special cursor.
 */
#include "OstrineLight.h"
#include "ControlTestSupport.h"

#include <BinaryData.h>

#include <gtest/gtest.h>

namespace
{
constexpr int width = 31;
constexpr int height = 30;
} // namespace

TEST(OstrineLightTest, TheLitLedCentredAtItsNaturalSize)
{
    // The resource is swapped for one flat frame of the LED's 31 by 30, so every lit pixel has
    // colour 0.
    const QVImageStore::Substitution coded(BinaryData::Led_OnLed_png, frameCoding::grid(1, 1, width, height));
    const auto lit = frameCoding::colourOf(0);
    const struct
    {
        int boundsWidth, boundsHeight;
        juce::Rectangle<int> led;
    } cases[]{
        {width, height, {0, 0, width, height}},
        {width + 4, height + 6, {2, 3, width, height}},
        {width - 6, height - 4, {-3, -2, width, height}},
    };
    // Bounds 4 wider and 6 taller put the LED at 2, 3, half of each change; bounds 6 narrower and
    // 4 shorter put it at -3, -2, partly outside.
    for (const auto& c : cases)
    {
        OstrineLight light;
        light.setSize(c.boundsWidth, c.boundsHeight);
        const auto painted = paintedImage(light);
        int stray = 0;
        for (int y = 0; y < painted.getHeight(); ++y)
            for (int x = 0; x < painted.getWidth(); ++x)
                stray += (c.led.contains(x, y) ? painted.getPixelAt(x, y) != lit
                                               : painted.getPixelAt(x, y).getAlpha() != 0)
                             ? 1
                             : 0;
        EXPECT_EQ(stray, 0) << c.boundsWidth << " x " << c.boundsHeight;
    }
}

TEST(OstrineLightTest, HiddenItDrawsNothing)
{
    juce::Component face;
    face.setSize(width, height);
    OstrineLight light;
    light.setSize(width, height);
    // addChildComponent leaves the light hidden, so the face paints fully transparent.
    face.addChildComponent(light);

    const auto painted = paintedImage(face);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            ASSERT_EQ(painted.getPixelAt(x, y).getAlpha(), 0);

    light.setVisible(true);
    // No substitution here, so the real image is drawn, and (15, 15), near its middle, must be
    // opaque.
    EXPECT_NE(paintedImage(face).getPixelAt(15, 15).getAlpha(), 0) << "the real LED is opaque";
    EXPECT_TRUE(light.getHelpText().isEmpty());
    EXPECT_TRUE(light.getMouseCursor() == juce::MouseCursor());
}
