/*
 * Loads each of the four embedded Inter fonts as a typeface and checks its family name, its style
 * string and that it measures text. It then pins the byte size of the Light font.
 */
#include <ContainerBinaryData.h>

#include <juce_graphics/juce_graphics.h>

#include <gtest/gtest.h>

#include <vector>

TEST(FrameFonts, LoadAsInterInTheirWeights)
{
    // One embedded font: its bytes, their count, and the style name the typeface must report,
    // which also labels each failure.
    struct Case
    {
        const char* data;
        int size;
        const char* style;
    };
    const std::vector<Case> cases{
        {ContainerBinaryData::QVFontInterLight_otf, ContainerBinaryData::QVFontInterLight_otfSize, "Light"},
        {ContainerBinaryData::QVFontInterLightItalic_otf, ContainerBinaryData::QVFontInterLightItalic_otfSize,
         "Light Italic"},
        {ContainerBinaryData::QVFontInterMedium_otf, ContainerBinaryData::QVFontInterMedium_otfSize,
         "Medium"},
        {ContainerBinaryData::InterBold_ttf, ContainerBinaryData::InterBold_ttfSize, "Bold"},
    };
    for (const auto& c : cases)
    {
        const auto typeface = juce::Typeface::createSystemTypefaceFor(c.data, static_cast<size_t>(c.size));
        ASSERT_NE(typeface, nullptr) << c.style;
        EXPECT_EQ(typeface->getName(), "Inter") << c.style;
        EXPECT_EQ(typeface->getStyle(), c.style);
        // A font that has outlines lays out text: "Inter" is wider than "I".
        const juce::Font font(typeface);
        EXPECT_GT(font.getStringWidthFloat("Inter"), font.getStringWidthFloat("I")) << c.style;
    }
}

TEST(FrameFonts, InterLightIsTheFileTheInsertsExpect)
{
    // An exact byte count, so putting any other file in place of the Light font fails here.
    EXPECT_EQ(ContainerBinaryData::QVFontInterLight_otfSize, 265000);
}
