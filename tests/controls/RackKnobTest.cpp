/*
 * Tests the input and output rack knobs, which paint one frame of a 10 by 10 filmstrip. The
 * CodedKnob helper pairs a knob with a QVImageStore::Substitution that supplies a coded grid, one
 * flat colour per frame, for the filmstrip. frameCoding::frameShown can then name the frame in a
 * painted image. frameAt draws an exact position through the knob's look-and-feel, and frameShown
 * paints the knob as it stands. The tests check the position-to-frame mapping, frame coverage,
 * default and extreme frames, reset gestures, help text, and that the real filmstrip frames are
 * copied unchanged.
 */
#include "ControlTestSupport.h"
#include "RackIn.h"
#include "RackOut.h"
#include "SyntheticMouseEvent.h"

#include <BinaryData.h>

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace
{
struct KnobCase
{
    const char* name;
    const char* parameterID;
    const char* filmstrip;
    int width, height;
    const char* helpText;
    std::function<std::unique_ptr<QVSliderWidget>(juce::AudioProcessorValueTreeState&, juce::ActionListener&)>
        make;
};

// Each frame of the input filmstrip is 238 by 53 pixels.
const KnobCase rackIn{
    "RackIn", "input", BinaryData::INSQUARE_png, 238, 53, "Rack In", [](auto& tree, auto& listener) {
        return std::make_unique<RackIn>(tree, "input", listener);
    }};
// Each frame of the output filmstrip is 228 by 53 pixels.
const KnobCase rackOut{
    "RackOut", "output", BinaryData::OUTSQUARE_png, 228, 53, "Rack Out", [](auto& tree, auto& listener) {
        return std::make_unique<RackOut>(tree, "output", listener);
    }};

class RackKnobs : public ::testing::Test, protected ControlFixture
{
protected:
    // A knob of the case whose filmstrip paints one flat colour per frame.
    struct CodedKnob
    {
        // coded is declared before knob, so the substitution is in place before the knob is built
        // and is destroyed only after the knob.
        CodedKnob(const KnobCase& c, ControlFixture& fixture)
            : coded(c.filmstrip, frameCoding::grid(10, 10, c.width, c.height)),
              knob(c.make(fixture.tree(), fixture.helpTexts))
        {
            knob->setSize(c.width, c.height);
        }

        // Paints the knob with whatever value its slider holds.
        int frameShown() { return frameCoding::frameShown(paintedImage(*knob)); }

        // The frame the knob's look draws at an exact position, whatever the slider holds.
        int frameAt(float position)
        {
            juce::Image painted(juce::Image::ARGB, knob->getWidth(), knob->getHeight(), true,
                                juce::SoftwareImageType());
            juce::Graphics g(painted);
            // The position goes in as the slider's proportional position, with rotary angles of 0
            // and 1.
            knob->getLookAndFeel().drawRotarySlider(g, 0, 0, knob->getWidth(), knob->getHeight(), position,
                                                    0.0f, 1.0f, *knob);
            return frameCoding::frameShown(painted);
        }

        QVImageStore::Substitution coded;
        std::unique_ptr<QVSliderWidget> knob;
    };
};
} // namespace

TEST_F(RackKnobs, FramesAtTheListedPositions)
{
    struct Case
    {
        float position;
        int rackInFrame, rackOutFrame;
    };
    // The input knob leaves frame 0 at any position above zero and reaches 99 by 0.99; the output
    // knob stays on frame 0 up to 0.02 and tops out at 97.
    const Case cases[]{
        {0.0f, 0, 0},   {1.0e-6f, 1, 0}, {0.001f, 1, 0},  {0.02f, 2, 0},  {0.021f, 3, 1},
        {0.5f, 50, 48}, {0.6f, 60, 58},  {0.99f, 99, 97}, {1.0f, 99, 97},
    };
    CodedKnob in(rackIn, *this);
    CodedKnob out(rackOut, *this);
    for (const auto& c : cases)
    {
        EXPECT_EQ(in.frameAt(c.position), c.rackInFrame) << c.position;
        EXPECT_EQ(out.frameAt(c.position), c.rackOutFrame) << c.position;
    }
}

TEST_F(RackKnobs, EveryFrameOfTheInputKnobAndNeverTheOutputKnobsLastTwo)
{
    CodedKnob in(rackIn, *this);
    CodedKnob out(rackOut, *this);
    std::set<int> inFrames, outFrames;
    // 991 positions, 1/990 apart, are fine enough to reach every frame each knob can show.
    for (int step = 0; step <= 990; ++step)
    {
        const auto position = static_cast<float>(step) / 990.0f;
        inFrames.insert(in.frameAt(position));
        outFrames.insert(out.frameAt(position));
    }
    EXPECT_EQ(inFrames.size(), 100u);
    EXPECT_EQ(*inFrames.begin(), 0);
    // The output knob shows 98 frames, 0 through 97.
    EXPECT_EQ(outFrames.size(), 98u);
    EXPECT_EQ(*outFrames.begin(), 0);
    EXPECT_EQ(*outFrames.rbegin(), 97);
}

TEST_F(RackKnobs, FollowTheirParameterAtMinimumDefaultAndMaximum)
{
    struct Case
    {
        const KnobCase& knob;
        int minimumFrame, defaultFrame, maximumFrame;
    };
    for (const auto& c : {Case{rackIn, 0, 50, 99}, Case{rackOut, 0, 48, 97}})
    {
        CodedKnob coded(c.knob, *this);
        // The parameters' defaults show frame 50 on the input knob and 48 on the output knob.
        EXPECT_EQ(coded.frameShown(), c.defaultFrame) << c.knob.name;
        automate(c.knob.parameterID, 0.0f);
        EXPECT_EQ(coded.frameShown(), c.minimumFrame) << c.knob.name;
        automate(c.knob.parameterID, 1.0f);
        EXPECT_EQ(coded.frameShown(), c.maximumFrame) << c.knob.name;
    }
}

TEST_F(RackKnobs, DoubleClickOrAltClickReturnToUnityGain)
{
    for (const auto* c : {&rackIn, &rackOut})
    {
        for (const bool altClick : {false, true})
        {
            auto knob = c->make(tree(), helpTexts);
            knob->setSize(c->width, c->height);
            automate(c->parameterID, 0.9f);
            // {50, 20} lies inside both knobs.
            const juce::Point<float> centre{50, 20};
            if (altClick)
            {
                const auto mods = juce::ModifierKeys::altModifier | juce::ModifierKeys::leftButtonModifier;
                knob->mouseDown(syntheticMouseEvent(*knob, centre, mods));
                knob->mouseUp(syntheticMouseEvent(*knob, centre, mods));
            }
            else
            {
                knob->mouseDoubleClick(syntheticMouseEvent(*knob, centre, centre, {}, 2));
            }
            // Unity gain is read as the raw value 1.0 from the tree.
            EXPECT_FLOAT_EQ(tree().getRawParameterValue(c->parameterID)->load(), 1.0f) << c->name << altClick;
        }
    }
}

TEST_F(RackKnobs, SendTheirHelpTextWhileHovered)
{
    for (const auto* c : {&rackIn, &rackOut})
    {
        helpTexts.messages.clear();
        auto knob = c->make(tree(), helpTexts);
        EXPECT_EQ(knob->getHelpText(), c->helpText);
        knob->mouseEnter(hoverEvent(*knob, {1, 1}));
        knob->mouseExit(hoverEvent(*knob, {1, 1}));
        EXPECT_EQ(helpTexts.delivered(), (std::vector<juce::String>{c->helpText, ""}));
    }
}

TEST_F(RackKnobs, RealFilmstripsCopyTheirFramesOneToOne)
{
    for (const auto* c : {&rackIn, &rackOut})
    {
        auto knob = c->make(tree(), helpTexts);
        knob->setSize(c->width, c->height);
        const auto filmstrip = EmbeddedImage{c->filmstrip, c == &rackIn ? BinaryData::INSQUARE_pngSize
                                                                        : BinaryData::OUTSQUARE_pngSize}
                                   .decode();
        // The filmstrip must be exactly 10 frames across and 10 down, or the frame offsets below
        // would be wrong.
        ASSERT_EQ(filmstrip.getWidth(), 10 * c->width);
        ASSERT_EQ(filmstrip.getHeight(), 10 * c->height);

        const auto defaultFrame = c == &rackIn ? 50 : 48;
        // Frame n sits at column n % 10 and row n / 10; for frame 48 of the output knob that is x
        // = 8 * 228 = 1824, y = 4 * 53 = 212.
        const auto expected = filmstrip.getClippedImage(
            {(defaultFrame % 10) * c->width, (defaultFrame / 10) * c->height, c->width, c->height});
        const auto painted = paintedImage(*knob);
        int differing = 0;
        for (int y = 0; y < c->height; ++y)
            for (int x = 0; x < c->width; ++x)
                differing += painted.getPixelAt(x, y) != expected.getPixelAt(x, y) ? 1 : 0;
        EXPECT_EQ(differing, 0) << c->name;
    }
}
