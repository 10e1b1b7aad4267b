/*
 * Checks the filmstrip knobs listed in faceKnobs() against their parameters: which frame each one
 * paints, how mouse gestures move the parameter, and what help text it sends. Most tests swap the
 * filmstrip for a grid of flat colours through CodedKnob, so the painted frame reads back as a
 * number. One test decodes the real filmstrip and compares pixels. Every knob is built by its
 * case's maker against the fixture's tree, with helpTexts as its listener.
 */
#include "ControlTestSupport.h"
#include "EmbeddedImage.h"
#include "KRX1OstrineFaceCases.h"
#include "SyntheticMouseEvent.h"

#include <BinaryData.h>

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// The byte count of an embedded resource, found by its bytes.
int resourceSize(const char* data)
{
    // Matches by address, not by contents, so only a pointer that BinaryData itself hands out is
    // found; any other pointer gives 0.
    for (int i = 0; i < BinaryData::namedResourceListSize; ++i)
    {
        int size = 0;
        if (BinaryData::getNamedResource(BinaryData::namedResourceList[i], size) == data)
            return size;
    }
    return 0;
}

class FaceKnobs : public ::testing::Test, protected ControlFixture
{
protected:
    // Sets a parameter from the message thread: its attachment moves the knob at once.
    void set(const juce::String& id, float normalisedValue)
    {
        parameter(id).setValueNotifyingHost(normalisedValue);
    }
    // Reads the value back in the same normalised 0 to 1 terms that set() writes.
    float normalised(const juce::String& id) { return parameter(id).getValue(); }

    std::unique_ptr<QVSliderWidget> make(const FaceKnob& c)
    {
        // Sized to one filmstrip frame, as the editor lays it out, so the painted pixels line up
        // with a single frame.
        auto knob = c.make(tree(), c.parameterID, helpTexts);
        knob->setSize(c.width, c.height);
        return knob;
    }

    // The knob of the case with a filmstrip that paints one flat colour per frame.
    struct CodedKnob
    {
        // Codes a 10 by 10 grid of frames at the knob's size, the same layout the real filmstrip
        // is checked to have.
        CodedKnob(const FaceKnob& c, FaceKnobs& test)
            : coded(c.filmstrip, frameCoding::grid(10, 10, c.width, c.height)), knob(test.make(c))
        {
        }

        int frameShown() { return frameCoding::frameShown(paintedImage(*knob)); }

        // What the knob's look draws at an exact position, whatever the slider holds.
        int frameAt(float position, float startAngle = 0.0f, float endAngle = 1.0f)
        {
            // Paints straight through the look-and-feel into a transparent software image, so the
            // slider's own value and angles play no part; start 0 and end 1 are only defaults.
            juce::Image painted(juce::Image::ARGB, knob->getWidth(), knob->getHeight(), true,
                                juce::SoftwareImageType());
            juce::Graphics g(painted);
            knob->getLookAndFeel().drawRotarySlider(g, 0, 0, knob->getWidth(), knob->getHeight(), position,
                                                    startAngle, endAngle, *knob);
            return frameCoding::frameShown(painted);
        }

        // Declared before knob, so the substitution exists when the knob is made and outlives it:
        // members are built in declaration order and destroyed in reverse.
        QVImageStore::Substitution coded;
        std::unique_ptr<QVSliderWidget> knob;
    };

    // Adds the left-button flag to whatever modifiers are given; release passes its modifiers on
    // unchanged.
    void press(QVSliderWidget& knob, juce::Point<float> at, juce::ModifierKeys mods = {})
    {
        knob.mouseDown(syntheticMouseEvent(knob, at, mods.withFlags(juce::ModifierKeys::leftButtonModifier)));
    }
    void release(QVSliderWidget& knob, juce::Point<float> at, juce::Point<float> pressedAt,
                 juce::ModifierKeys mods = {})
    {
        knob.mouseUp(syntheticMouseEvent(knob, at, pressedAt, mods));
    }
};
} // namespace

TEST_F(FaceKnobs, FrameAtDefaultMinimumMaximumAndTheListedPositions)
{
    // Normalised positions: the ranges are linear, so they are the knobs' proportions.
    const struct
    {
        float position;
        int frame;
    } positions[]{{0.0f, 0}, {1.0e-6f, 1}, {0.005f, 1}, {0.5f, 50}, {0.6f, 60}, {0.99f, 99}, {1.0f, 99}};

    for (const auto& c : faceKnobs())
    {
        CodedKnob coded(c, *this);
        // Checked before any set(), so this is the frame for the value a fresh tree holds.
        EXPECT_EQ(coded.frameShown(), c.defaultFrame) << c.parameterID << " at its default";
        // The expected frames are the position times 99, rounded up, so frame 0 shows only at
        // exactly 0: 0.005 × 99 = 0.495 gives 1, 0.6 × 99 = 59.4 gives 60, 0.99 × 99 = 98.01 gives
        // 99.
        for (const auto& p : positions)
        {
            set(c.parameterID, p.position);
            EXPECT_EQ(coded.frameShown(), p.frame) << c.parameterID << " at " << p.position;
        }
    }
}

TEST_F(FaceKnobs, AWholeProductShowsItsFrameAndAnythingAboveTheNext)
{
    for (const auto& c : faceKnobs())
    {
        CodedKnob coded(c, *this);
        for (const int frame : {1, 33, 49, 66, 98})
        {
            // Only frames whose position times 99 comes back exact in float are used, as the
            // assert checks, so the next float up is the smallest position past the boundary:
            // 33/99 shows 33 and one step above it shows 34.
            const auto position = static_cast<float>(frame) / 99.0f;
            ASSERT_EQ(position * 99.0f, static_cast<float>(frame)) << "the product must be whole";
            EXPECT_EQ(coded.frameAt(position), frame) << c.parameterID;
            EXPECT_EQ(coded.frameAt(std::nextafter(position, 2.0f)), frame + 1) << c.parameterID;
        }
    }
}

TEST_F(FaceKnobs, AnglesEnablementAndColoursLeaveTheFrameAlone)
{
    for (const auto& c : faceKnobs())
    {
        CodedKnob coded(c, *this);
        set(c.parameterID, 0.6f);
        // Reversed and unusual angles still give frame 60 for 0.6, so the frame depends on the
        // position alone.
        EXPECT_EQ(coded.frameAt(0.6f, 2.0f, 0.5f), 60) << c.parameterID;
        coded.knob->setRotaryParameters(0.3f, 1.7f, false);
        coded.knob->setEnabled(false);
        coded.knob->setColour(juce::Slider::rotarySliderFillColourId, juce::Colours::red);
        coded.knob->setColour(juce::Slider::thumbColourId, juce::Colours::blue);
        // After the angles, enablement and both colours change, the knob still paints frame 60
        // from its parameter.
        EXPECT_EQ(coded.frameShown(), 60) << c.parameterID;
    }
}

TEST_F(FaceKnobs, RealFilmstripsShowTheDefaultFrameOneToOne)
{
    for (const auto& c : faceKnobs())
    {
        auto knob = make(c);
        // The knob's picture comes from the store; the same decode gives the test its copy.
        const auto filmstrip = EmbeddedImage{c.filmstrip, resourceSize(c.filmstrip)}.decode();
        ASSERT_EQ(filmstrip.getWidth(), 10 * c.width) << c.parameterID;
        ASSERT_EQ(filmstrip.getHeight(), 10 * c.height) << c.parameterID;

        // Frames run row by row across the 10 by 10 grid: a default frame of 50 sits at column 0,
        // row 5.
        const auto frame = filmstrip.getClippedImage(
            {(c.defaultFrame % 10) * c.width, (c.defaultFrame / 10) * c.height, c.width, c.height});
        const auto painted = paintedImage(*knob);
        // A single differing pixel fails the test, so the knob must paint the frame unscaled and
        // unblended.
        int differing = 0;
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x)
                differing += painted.getPixelAt(x, y) != frame.getPixelAt(x, y) ? 1 : 0;
        EXPECT_EQ(differing, 0) << c.parameterID;
    }
}

TEST_F(FaceKnobs, EachChannelsKnobFollowsItsOwnParameter)
{
    const auto& knobs = faceKnobs();
    // Relies on faceKnobs() listing each knob's two channels next to each other; the bound i + 1 <
    // size stops before an unpaired last entry, without unsigned underflow.
    for (size_t i = 0; i + 1 < knobs.size(); i += 2)
    {
        auto first = make(knobs[i]);
        auto second = make(knobs[i + 1]);
        const auto secondBefore = second->getValue();
        set(knobs[i].parameterID, 0.25f);
        // The first knob's proportion must reach 0.25, while the other channel's knob keeps its
        // value exactly.
        EXPECT_NEAR(first->valueToProportionOfLength(first->getValue()), 0.25, 1.0e-6)
            << knobs[i].parameterID;
        EXPECT_EQ(second->getValue(), secondBefore) << knobs[i + 1].parameterID;
    }
}

TEST_F(FaceKnobs, DoubleClickOrAltClickReturnToTheDefault)
{
    const juce::Point<float> at{20.0f, 20.0f};
    for (const auto& c : faceKnobs())
    {
        auto knob = make(c);
        // getDefaultValue() is normalised, so it compares directly with normalised().
        const auto defaultValue = parameter(c.parameterID).getDefaultValue();

        set(c.parameterID, 0.83f);
        knob->mouseDoubleClick(syntheticMouseEvent(*knob, at, at, {}, 2));
        EXPECT_EQ(normalised(c.parameterID), defaultValue) << c.parameterID << " double-click";

        set(c.parameterID, 0.83f);
        // A plain Alt click, a press then a release at the same point, resets to the default.
        press(*knob, at, juce::ModifierKeys::altModifier);
        release(*knob, at, at, juce::ModifierKeys::altModifier);
        EXPECT_EQ(normalised(c.parameterID), defaultValue) << c.parameterID << " Alt-click";

        set(c.parameterID, 0.83f);
        const auto altShift =
            juce::ModifierKeys(juce::ModifierKeys::altModifier | juce::ModifierKeys::shiftModifier);
        press(*knob, at, altShift);
        release(*knob, at, at, altShift);
        // Adding Shift stops the reset, so the value stays at 0.83.
        EXPECT_FLOAT_EQ(normalised(c.parameterID), 0.83f) << c.parameterID << " Alt-Shift-click";
    }
}

TEST_F(FaceKnobs, SixHundredAndTwentyFivePixelsCoverTheRange)
{
    const juce::Point<float> at{20.0f, 60.0f};
    for (const auto& c : faceKnobs())
    {
        auto knob = make(c);
        set(c.parameterID, 0.2f);
        press(*knob, at);
        // 100 pixels right and 25 up: a fifth of the range.
        knob->mouseDrag(syntheticMouseEvent(*knob, at + juce::Point<float>(100.0f, -25.0f), at, {}));
        // Right and up add together, measured from the press point: 100 + 25 = 125 pixels, and 125
        // / 625 = 0.2, added to the 0.2 held at the press, gives 0.4.
        EXPECT_NEAR(normalised(c.parameterID), 0.4f, 1.0e-6f) << c.parameterID;
        // Left and down takes it back past the start.
        knob->mouseDrag(syntheticMouseEvent(*knob, at + juce::Point<float>(-50.0f, 50.0f), at, {}));
        // Offsets are still measured from the press, not from the last drag: -50 - 50 = -100
        // pixels, which is -0.16, so 0.2 - 0.16 = 0.04.
        EXPECT_NEAR(normalised(c.parameterID), 0.04f, 1.0e-6f) << c.parameterID;
        release(*knob, at, at);
    }
}

TEST_F(FaceKnobs, HoveringSendsTheHelpTextAndLeavingTheEmptyText)
{
    for (const auto& c : faceKnobs())
    {
        // Cleared first, so each case sees only its own knob's messages.
        helpTexts.messages.clear();
        auto knob = make(c);
        EXPECT_EQ(knob->getHelpText(), c.helpText) << c.parameterID;
        knob->mouseEnter(hoverEvent(*knob, {1, 1}));
        knob->mouseExit(hoverEvent(*knob, {1, 1}));
        // Entering sends the help text and leaving sends an empty string, in that order.
        EXPECT_EQ(helpTexts.delivered(), (std::vector<juce::String>{c.helpText, ""})) << c.parameterID;
    }
}
