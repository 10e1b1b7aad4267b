/*
 * Checks the look-and-feel that draws the gain read-outs. It renders a label into an image and
 * measures pixels: the corners, the pill's body colour, and where the text colour lands.
 * `boundsOfColour` finds the box around all pixels near a colour. `ReadOut` gives a label sized
 * 120×45 with the look-and-feel's colours and font set, and paints it over white.
 */
#include "labelLookAndFeel.h"

#include <gtest/gtest.h>

namespace
{
// The rows and columns of an image that hold a pixel of the given colour.
juce::Rectangle<int> boundsOfColour(const juce::Image& image, juce::Colour colour, int tolerance)
{
    // The bounds start inverted (left at the width, right at -1), so the first matching pixel sets
    // all four, and a right still below 0 means no pixel matched.
    int left = image.getWidth(), right = -1, top = image.getHeight(), bottom = -1;
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
        {
            const auto pixel = image.getPixelAt(x, y);
            const auto close = std::abs(pixel.getRed() - colour.getRed()) <= tolerance &&
                               std::abs(pixel.getGreen() - colour.getGreen()) <= tolerance &&
                               std::abs(pixel.getBlue() - colour.getBlue()) <= tolerance;
            if (close)
            {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    // Adding 1 to right and bottom makes the edges exclusive, so a single matching pixel gives a
    // 1×1 rectangle rather than an empty one.
    return right < 0 ? juce::Rectangle<int>()
                     : juce::Rectangle<int>::leftTopRightBottom(left, top, right + 1, bottom + 1);
}

struct ReadOut
{
    ReadOut()
    {
        // An alpha of 0xcc is 204/255 = 0.8 of the dark grey 0x22, which gives the body red
        // expected below: 0.8·34 + 0.2·255 ≈ 78.
        lookAndFeel.setColour(juce::Label::backgroundColourId, juce::Colour(0xcc222222));
        lookAndFeel.setColour(juce::Label::textColourId, juce::Colour(0xfffaf3e3));
        lookAndFeel.setColour(juce::Label::outlineColourId, juce::Colour(0x00000000));
        // Detaching in the destructor leaves the label pointing at no look-and-feel once the
        // object is gone.
        label.setLookAndFeel(&lookAndFeel);
        label.setFont(lookAndFeel.setCustomFontAndSize(30.0f));
        label.setJustificationType(juce::Justification::centred);
        label.setBounds(0, 0, 120, 45);
    }

    ~ReadOut() { label.setLookAndFeel(nullptr); }

    // The read-out drawn over an opaque white ground, as it shows over the rack.
    juce::Image draw()
    {
        // An RGB image has no alpha, so the white fill and the pill blended over it give opaque
        // pixels that can be compared directly.
        juce::Image image(juce::Image::RGB, label.getWidth(), label.getHeight(), true);
        juce::Graphics g(image);
        g.fillAll(juce::Colours::white);
        label.paintEntireComponent(g, false);
        return image;
    }

    labelLookAndFeel lookAndFeel;
    juce::Label label;
};
} // namespace

TEST(LabelLookAndFeel, EveryReadOutSharesOneBoldTypeface)
{
    // The two separate instances must return the very same typeface object, while each font keeps
    // the height it was asked for.
    labelLookAndFeel first;
    labelLookAndFeel second;
    const auto a = first.setCustomFontAndSize(30.0f);
    const auto b = second.setCustomFontAndSize(12.0f);
    EXPECT_EQ(a.getTypefacePtr().get(), b.getTypefacePtr().get());
    EXPECT_EQ(a.getTypefacePtr()->getName(), "Inter");
    EXPECT_EQ(a.getTypefacePtr()->getStyle(), "Bold");
    EXPECT_FLOAT_EQ(a.getHeight(), 30.0f);
    EXPECT_FLOAT_EQ(b.getHeight(), 12.0f);
}

TEST(LabelLookAndFeel, DrawsAPillWithTheTextCentredInIt)
{
    ReadOut readOut;
    readOut.label.setText("-12.5 dB", juce::dontSendNotification);
    const auto image = readOut.draw();

    // The rounded corners leave the ground showing; the pill's body is 80 % dark grey.
    EXPECT_EQ(image.getPixelAt(0, 0), juce::Colours::white);
    EXPECT_EQ(image.getPixelAt(119, 44), juce::Colours::white);
    const auto body = image.getPixelAt(4, 22);
    EXPECT_NEAR(body.getRed(), 0.8 * 0x22 + 0.2 * 0xff, 2);

    const auto text = boundsOfColour(image, juce::Colour(0xfffaf3e3), 12);
    ASSERT_FALSE(text.isEmpty());
    // The text box should centre on 60 across and about 22 down, half of the 120 and 45 bounds.
    EXPECT_NEAR(text.getCentreX(), 60, 2);
    EXPECT_NEAR(text.getCentreY(), 22, 2);
    // Digits of a 30-pixel Inter Bold stand about 18 pixels tall.
    EXPECT_GE(text.getHeight(), 16);
    EXPECT_LE(text.getHeight(), 24);
}

TEST(LabelLookAndFeel, ADisabledReadOutDrawsItsTextAtHalfStrength)
{
    ReadOut readOut;
    readOut.label.setText("0.0 dB", juce::dontSendNotification);
    const auto enabled = boundsOfColour(readOut.draw(), juce::Colour(0xfffaf3e3), 12);
    readOut.label.setEnabled(false);
    const auto disabled = boundsOfColour(readOut.draw(), juce::Colour(0xfffaf3e3), 12);
    EXPECT_FALSE(enabled.isEmpty());
    // At half strength over a body red near 78, the text's red becomes about 0.5·250 + 0.5·78 ≈
    // 164, far outside the tolerance of 12, so no pixel matches.
    EXPECT_TRUE(disabled.isEmpty());
}
