/*
 * Checks the two-state switches listed in faceSwitches(): how each one paints its picture when on
 * and when off, in the face's bounds and in others, how a click flips its parameter, and its help
 * text, cursor and hover messages. Pictures are swapped for flat-coloured ones through
 * QVImageStore::Substitution, so painted pixels can be counted against one colour. Each switch is
 * made by its case's maker against the fixture's tree and reports help texts to helpTexts.
 */
#include "ControlTestSupport.h"
#include "KRX1OstrineFaceCases.h"

#include <gtest/gtest.h>

namespace
{
class FaceSwitches : public ::testing::Test, protected ControlFixture
{
protected:
    void set(const juce::String& id, float normalisedValue)
    {
        parameter(id).setValueNotifyingHost(normalisedValue);
    }

    // Bounds are set after making, so a test can place a switch in the face's bounds or in any
    // others.
    std::unique_ptr<PictureSwitch> make(const FaceSwitch& c, juce::Rectangle<int> bounds)
    {
        auto made = c.make(tree(), c.parameterID, helpTexts);
        made->setBounds(bounds);
        return made;
    }

    // The picture of the case coded flat: a strip's frames in the colours of frames 0 and 1,
    // a single picture in the colour of frame 0.
    static juce::Image codedPicture(const FaceSwitch& c)
    {
        // A strip stacks two frames of half the picture's height, off above on; a single picture
        // is one frame at its full size.
        return c.look == FaceSwitch::Look::strip
                   ? frameCoding::strip(c.pictureWidth, c.pictureHeight / 2, false)
                   : frameCoding::grid(1, 1, c.pictureWidth, c.pictureHeight);
    }
};

// Pixels of the painted switch that differ from the picture's flat colour inside the area and
// from nothing outside it.
int strayPixels(const juce::Image& painted, juce::Rectangle<int> area, juce::Colour colour)
{
    int stray = 0;
    for (int y = 0; y < painted.getHeight(); ++y)
        for (int x = 0; x < painted.getWidth(); ++x)
        {
            const auto pixel = painted.getPixelAt(x, y);
            // Inside the area a pixel must equal the colour exactly, and outside it must be fully
            // transparent; with an empty area, every pixel must be transparent.
            stray += (area.contains(x, y) ? pixel != colour : pixel.getAlpha() != 0) ? 1 : 0;
        }
    return stray;
}
} // namespace

TEST_F(FaceSwitches, DrawTheirPictureByState)
{
    for (const auto& c : faceSwitches())
    {
        const QVImageStore::Substitution coded(c.picture, codedPicture(c));
        auto toggle = make(c, c.bounds);
        // Checked before any set(), so this is the state a fresh tree gives.
        EXPECT_EQ(toggle->getToggleState(), c.onByDefault) << c.parameterID;

        // Off, on, then off again, so the return to off is checked after the switch has been on.
        for (const bool on : {false, true, false})
        {
            set(c.parameterID, on ? 1.0f : 0.0f);
            ASSERT_EQ(toggle->getToggleState(), on) << c.parameterID;
            const auto painted = paintedImage(*toggle);
            // A strip shows frame 1 when on and frame 0 when off; a whileOn switch paints its
            // picture at pictureOrigin only while on, and nothing at all while off.
            if (c.look == FaceSwitch::Look::strip)
                EXPECT_EQ(frameCoding::frameShown(painted), on ? 1 : 0) << c.parameterID;
            else if (on)
                EXPECT_EQ(strayPixels(painted,
                                      {c.pictureOrigin,
                                       c.pictureOrigin + juce::Point<int>(c.pictureWidth, c.pictureHeight)},
                                      frameCoding::colourOf(0)),
                          0)
                    << c.parameterID;
            else
                EXPECT_EQ(strayPixels(painted, {}, {}), 0) << c.parameterID << " paints nothing while off";
        }
    }
}

TEST_F(FaceSwitches, PicturesKeepTheirSizeInOtherBounds)
{
    const struct
    {
        const char* className;
        juce::Rectangle<int> bounds;
        juce::Point<int> origin;
    } cases[]{
        // The phase indicators stay where the face has them, whatever the bounds.
        {"KRX1Phase", {60, 40}, {8, 8}},
        {"KRX1Phase", {20, 20}, {8, 8}},
        {"OstrinePhase", {60, 40}, {8, 8}},
        {"OstrinePhase", {20, 20}, {8, 8}},
        // Footswitches and DIP switches are centred, never scaled.
        {"KRX1Toggle", {85, 63}, {2, 2}},
        {"KRX1Toggle", {71, 49}, {-5, -5}},
        {"OstrineToggle", {76, 78}, {2, 2}},
        {"OstrineToggle", {62, 64}, {-5, -5}},
        {"OstrineSwitch3", {30, 65}, {1, 0}},
        {"OstrineSwitch3", {24, 61}, {-2, -2}},
    };
    // Shrinking a footswitch's bounds by 14 each way moves its origin from 2 to -5, half the
    // change, so the picture keeps its size, stays centred and may spill past the bounds; the
    // phase pictures stay at 8, 8 in every bounds.
    for (const auto& b : cases)
        for (const auto& c : faceSwitches())
            if (c.className == juce::String(b.className))
            {
                const QVImageStore::Substitution coded(c.picture, codedPicture(c));
                auto toggle = make(c, b.bounds);
                set(c.parameterID, 1.0f);
                const auto frameHeight =
                    c.look == FaceSwitch::Look::strip ? c.pictureHeight / 2 : c.pictureHeight;
                const auto colour = frameCoding::colourOf(c.look == FaceSwitch::Look::strip ? 1 : 0);
                EXPECT_EQ(strayPixels(paintedImage(*toggle),
                                      {b.origin.x, b.origin.y, c.pictureWidth, frameHeight}, colour),
                          0)
                    << c.parameterID << " in " << b.bounds.toString();
            }
}

TEST_F(FaceSwitches, AClickFlipsTheParameter)
{
    for (const auto& c : faceSwitches())
    {
        auto toggle = make(c, c.bounds);
        // Two clicks: the first takes the parameter from its default to the other end, and the
        // second brings it back.
        for (const float expected : {c.onByDefault ? 0.0f : 1.0f, c.onByDefault ? 1.0f : 0.0f})
        {
            toggle->triggerClick();
            // Button::triggerClick posts the click as a message, so the queue must run before the
            // parameter changes.
            dispatchMessagesFor(5);
            EXPECT_EQ(parameter(c.parameterID).getValue(), expected) << c.parameterID;
            EXPECT_EQ(toggle->getToggleState(), expected > 0.5f) << c.parameterID;
        }
    }
}

TEST_F(FaceSwitches, HelpTextsCursorsAndHover)
{
    for (const auto& c : faceSwitches())
    {
        helpTexts.messages.clear();
        auto toggle = make(c, c.bounds);
        EXPECT_EQ(toggle->getHelpText(), c.helpText) << c.parameterID;
        // Only cases marked pointingHand get the pointing-hand cursor; the rest keep the default
        // cursor.
        const auto cursor =
            c.pointingHand ? juce::MouseCursor(juce::MouseCursor::PointingHandCursor) : juce::MouseCursor();
        EXPECT_TRUE(toggle->getMouseCursor() == cursor) << c.parameterID;

        toggle->mouseEnter(hoverEvent(*toggle, {1, 1}));
        toggle->mouseExit(hoverEvent(*toggle, {1, 1}));
        EXPECT_EQ(helpTexts.delivered(), (std::vector<juce::String>{c.helpText, ""})) << c.parameterID;
    }
}

TEST_F(FaceSwitches, AFootswitchBuiltOffSaysSoUntilTheEditorRewritesIt)
{
    for (const auto& c : faceSwitches())
        if (c.helpText == "Unit ON")
        {
            set(c.parameterID, 0.0f);
            auto toggle = make(c, c.bounds);
            EXPECT_EQ(toggle->getHelpText(), "Unit OFF") << c.parameterID;
            toggle->triggerClick();
            dispatchMessagesFor(5);
            EXPECT_TRUE(toggle->getToggleState()) << c.parameterID;
            // The help text stays as built, even after the click turns the switch on.
            EXPECT_EQ(toggle->getHelpText(), "Unit OFF") << c.parameterID;
        }
}
