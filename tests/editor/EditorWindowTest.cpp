#include "EditorHarness.h"
#include "FacePictures.h"
#include "PresetLabel.h"
#include "VirtualDisplay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

// The whole plug-in window (frame and rack) on the virtual display at its smallest usual
// ratio and at its largest, photographed and driven with the real mouse and keyboard. The
// pictures land in the build's shots folder; those under docs/ are copies of them.

namespace
{
using virtualDisplay::moveMouseTo;
using virtualDisplay::xdotool;

constexpr double ratios[]{0.4, 2.0 / 3.0};

// As the frame's pictures name them: "0.4" and "0.67".
juce::String ratioName(double ratio)
{
    return juce::String(ratio, 2).trimCharactersAtEnd("0");
}

// The mean difference, per channel and pixel (0 to 255), between a part of a screenshot and
// a picture scaled to that part's size.
double difference(const juce::Image& shot, juce::Rectangle<int> area, const juce::Image& expected)
{
    const auto scaled =
        expected.rescaled(area.getWidth(), area.getHeight(), juce::Graphics::highResamplingQuality);
    const auto everyPixel = [](juce::Colour) { return true; };
    return virtualDisplay::meanDifference(shot, area.getPosition(), scaled, everyPixel).value();
}

class EditorWindow : public ::testing::Test
{
protected:
    using Layout = EditorHarness::Layout;

    void SetUp() override
    {
        if (!virtualDisplay::available())
            GTEST_SKIP() << "no display: run through scripts/test.sh, which hands one over";
        moveMouseTo({2, 2});
    }

    void TearDown() override { close(); }

    void setUp(Layout layout, float amp1, float amp2)
    {
        harness.setLayout(layout);
        harness.set("amp1", amp1);
        harness.set("amp2", amp2);
    }

    void open(double ratio)
    {
        close();
        editor.reset(harness.processor->createEditorIfNeeded());
        ASSERT_NE(editor, nullptr);
        editor->setSize(juce::roundToInt(2100 * ratio), juce::roundToInt(660 * ratio));
        editor->setTopLeftPosition(40, 40);
        editor->addToDesktop(0);
        editor->setVisible(true);
        rack = findInside<PluginEditor>(*editor);
        ASSERT_NE(rack, nullptr);
        ASSERT_TRUE(shown()) << "the window never showed what it paints";
    }

    // Delivers messages until the screen shows the window as it paints itself.
    bool shown() { return virtualDisplay::waitUntilShown(*editor, shotFile("settling")); }

    static juce::File shotFile(const juce::String& name)
    {
        return juce::File(VENTREX_EDITOR_SHOTS_DIR).getChildFile(name + ".png");
    }

    void close()
    {
        if (editor == nullptr)
            return;
        harness.processor->editorBeingDeleted(editor.get());
        editor.reset();
        rack = nullptr;
        dispatchMessagesFor(50);
    }

    // A rectangle of the rack, in the coordinates of a screenshot of the window.
    juce::Rectangle<int> inShot(juce::Rectangle<int> rackArea) const
    {
        return rack->localAreaToGlobal(rackArea) - editor->getScreenPosition();
    }

    juce::Image shoot(const juce::String& name, juce::Rectangle<int> screenArea = {})
    {
        const auto area = screenArea.isEmpty() ? editor->getScreenBounds() : screenArea;
        return virtualDisplay::screenshot(shotFile(name), area);
    }

    // Which picture a part of the window shows, of a pair.
    static bool showsFirst(const juce::Image& shot, juce::Rectangle<int> area, const juce::Image& first,
                           const juce::Image& second)
    {
        return difference(shot, area, first) < difference(shot, area, second);
    }

    // The processor, its layout and its parameters; the window is the whole plug-in window
    // the host would open, frame and rack, not the harness's own bare rack.
    EditorHarness harness;
    std::unique_ptr<juce::AudioProcessorEditor> editor;
    PluginEditor* rack = nullptr;
    const FacePictures faces;
};
} // namespace

TEST_F(EditorWindow, ShowsEachChannelsUnitFaceAtBothRatios)
{
    struct Case
    {
        const char* name;
        Layout layout;
        float amp1, amp2;
    };
    const Case cases[]{{"krx1-ostrine", Layout::stereoToStereo, 0.0f, 1.0f},
                       {"krx1-krx1", Layout::stereoToStereo, 0.0f, 0.0f},
                       {"mono", Layout::monoToMono, 0.0f, 1.0f}};

    for (const auto& c : cases)
        for (const auto ratio : ratios)
        {
            setUp(c.layout, c.amp1, c.amp2);
            open(ratio);
            const auto shot = shoot(juce::String("rack-") + c.name + "-" + ratioName(ratio));
            ASSERT_TRUE(shot.isValid());
            EXPECT_EQ(shot.getWidth(), juce::roundToInt(2100 * ratio));
            const auto trace = juce::String(c.name) + " at ratio " + ratioName(ratio);

            const auto face1 = inShot({53, 82, 1995, 241});
            const auto face2 = inShot({53, 323, 1995, 241});
            EXPECT_TRUE(c.amp1 == 0.0f ? showsFirst(shot, face1, faces.krx[0], faces.ostrine[0])
                                       : showsFirst(shot, face1, faces.ostrine[0], faces.krx[0]))
                << trace;
            if (c.layout == Layout::monoToMono)
            {
                // Only the rack where channel 2 would be, cut in the inner 200 rows of the face.
                const auto top = (rack->getHeight() - 564) / 2;
                const auto rackUnder = faces.background.getClippedImage({53, 323 - top + 20, 1995, 200});
                const auto area = inShot({53, 343, 1995, 200});
                EXPECT_TRUE(
                    showsFirst(shot, area, rackUnder, faces.ostrine[1].getClippedImage({0, 20, 1995, 200})))
                    << trace;
                EXPECT_TRUE(
                    showsFirst(shot, area, rackUnder, faces.krx[1].getClippedImage({0, 20, 1995, 200})))
                    << trace;
            }
            else
            {
                EXPECT_TRUE(c.amp2 == 0.0f ? showsFirst(shot, face2, faces.krx[1], faces.ostrine[1])
                                           : showsFirst(shot, face2, faces.ostrine[1], faces.krx[1]))
                    << trace;
            }
        }
}

TEST_F(EditorWindow, DraggingRackInShowsTheGainInItsPillUntilTheRelease)
{
    setUp(Layout::stereoToStereo, 0.0f, 1.0f);
    for (const auto ratio : ratios)
    {
        open(ratio);
        auto* knob = findInside<RackIn>(*rack);
        ASSERT_NE(knob, nullptr);
        moveMouseTo(knob->getScreenBounds().getCentre());
        xdotool("mousedown 1");
        xdotool("mousemove_relative -- 0 -40");

        // While the knob is held, however long, the read-out stays.
        const juce::Label* readout = nullptr;
        for (auto* child : rack->getChildren())
            if (auto* label = dynamic_cast<juce::Label*>(child); label != nullptr && readout == nullptr)
                readout = label;
        ASSERT_NE(readout, nullptr);
        EXPECT_TRUE(dispatchMessagesUntil([&] { return readout->isVisible(); }));
        EXPECT_TRUE(readout->getText().endsWith(" dB")) << readout->getText();
        EXPECT_TRUE(shown());
        const auto shot = shoot("rack-readout-" + ratioName(ratio));
        xdotool("mouseup 1");
        EXPECT_TRUE(dispatchMessagesUntil([&] { return !readout->isVisible(); }));

        // The cream text stands in the middle of the pill; the pill's corners are rounded off.
        const auto pill = inShot({736, 90, 120, 45});
        int left = pill.getRight(), right = pill.getX(), top = pill.getBottom(), bottom = pill.getY();
        for (int y = pill.getY(); y < pill.getBottom(); ++y)
            for (int x = pill.getX(); x < pill.getRight(); ++x)
            {
                const auto pixel = shot.getPixelAt(x, y);
                if (pixel.getRed() > 200 && pixel.getGreen() > 190 && pixel.getBlue() > 170)
                {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
            }
        ASSERT_LT(left, right) << "no text in the pill at ratio " << ratioName(ratio);
        const auto tolerance = 2.0 + 2.0 * ratio;
        EXPECT_NEAR((left + right) / 2.0, pill.toDouble().getCentreX(), tolerance) << ratioName(ratio);
        EXPECT_NEAR((top + bottom) / 2.0, pill.toDouble().getCentreY(), tolerance) << ratioName(ratio);
        const auto pillGrey = shot.getPixelAt(pill.getX() + pill.getWidth() / 6, pill.getCentreY());
        const auto corner = shot.getPixelAt(pill.getX(), pill.getY());
        EXPECT_LT(pillGrey.getBrightness(), 0.35f);
        EXPECT_NE(corner.getARGB(), pillGrey.getARGB());
    }
}

TEST_F(EditorWindow, ThePresetMenuOpensOverTheRack)
{
    setUp(Layout::stereoToStereo, 0.0f, 1.0f);
    for (const auto ratio : ratios)
    {
        open(ratio);
        auto* label = findInside<PresetLabel>(*editor);
        ASSERT_NE(label, nullptr);
        moveMouseTo(label->getScreenBounds().getCentre());
        xdotool("click 1");

        const auto openMenu = [&] { return virtualDisplay::otherWindow(editor.get()); };
        ASSERT_TRUE(dispatchMessagesUntil([&] { return openMenu() != nullptr; }))
            << "no menu at ratio " << ratioName(ratio);
        auto* menu = openMenu();
        EXPECT_TRUE(virtualDisplay::waitUntilShown(*menu, shotFile("settling")));

        const auto area = editor->getScreenBounds().getUnion(menu->getScreenBounds());
        const auto shot = shoot("rack-preset-menu-" + ratioName(ratio), area);
        const auto menuArea = menu->getScreenBounds() - area.getPosition();
        int dark = 0;
        for (int y = menuArea.getY(); y < menuArea.getBottom(); ++y)
            for (int x = menuArea.getX(); x < menuArea.getRight(); ++x)
                dark += shot.getPixelAt(x, y).getARGB() == 0xff222222 ? 1 : 0;
        EXPECT_GT(dark, menuArea.getWidth() * menuArea.getHeight() / 3) << "the menu in the frame's colours";

        xdotool("key Escape");
        EXPECT_TRUE(dispatchMessagesUntil([&] { return openMenu() == nullptr; }));
    }
}

namespace
{
// Every value a parameter takes while a test drives it, each with the step of the test under
// way when it came, and the change gestures begun and ended.
class ParameterTrail final : private juce::AudioProcessorParameter::Listener
{
public:
    struct Change
    {
        float value;
        int step;
    };

    explicit ParameterTrail(juce::AudioProcessorParameter& watched) : parameter(watched)
    {
        parameter.addListener(this);
    }
    ~ParameterTrail() override { parameter.removeListener(this); }

    int step = 0;
    std::vector<Change> changes;
    int gesturesBegun = 0, gesturesEnded = 0;

private:
    void parameterValueChanged(int, float value) override { changes.push_back({value, step}); }
    void parameterGestureChanged(int, bool starting) override
    {
        ++(starting ? gesturesBegun : gesturesEnded);
    }

    juce::AudioProcessorParameter& parameter;
};

// A way to drag: the xdotool calls that move the pointer, each one all in one direction.
struct DragPath
{
    const char* name;
    std::vector<juce::String> calls;
};

// The move made by calls of their own, one after the other: slowly.
std::vector<juce::String> oneByOne(const juce::String& move, int times)
{
    return std::vector<juce::String>(static_cast<size_t>(times), move);
}

// The move made again and again within one call: as fast as the display takes them.
juce::String inOneBurst(const juce::String& move, int times)
{
    juce::StringArray moves;
    for (int i = 0; i < times; ++i)
        moves.add(move);
    return moves.joinIntoString(" ");
}

std::vector<juce::String> joined(std::vector<juce::String> first, const std::vector<juce::String>& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

bool onTheEdge(juce::Point<int> point, juce::Rectangle<int> screen)
{
    return point.x <= screen.getX() || point.y <= screen.getY() || point.x >= screen.getRight() - 1 ||
           point.y >= screen.getBottom() - 1;
}
} // namespace

// A long drag of Rack In that runs into the screen's edge and comes back, slowly, in one jump
// and in bursts faster than the window takes them. The pointer stops at the edge, so coming
// back as far as it went takes it past where the knob was pressed, and the gain above where
// it started: that is the pointer's own travel. At every moment the gain lies within what the
// pointer's travel so far allows (625 of the knob's pixels for the whole range, up and right
// raising it), the whole drag is one gesture, and back at the press the gain is where it was.
TEST_F(EditorWindow, ARackInDragPastTheScreensEdgeMovesTheGainNoFurtherThanThePointer)
{
    const auto screen = virtualDisplay::screenBounds();
    ASSERT_FALSE(screen.isEmpty());
    const DragPath paths[]{
        {"slowly down past the bottom edge and as far up again",
         joined(oneByOne("mousemove_relative -- 0 100", 12), oneByOne("mousemove_relative -- 0 -100", 12))},
        {"in one jump down past the bottom edge and as far up again",
         {"mousemove_relative -- 0 3000", "mousemove_relative -- 0 -3000"}},
        {"in a burst down past the bottom edge and one as far up again",
         {inOneBurst("mousemove_relative -- 0 60", 25), inOneBurst("mousemove_relative -- 0 -60", 25)}},
        {"slowly left past the left edge and as far right again",
         joined(oneByOne("mousemove_relative -- -100 0", 8), oneByOne("mousemove_relative -- 100 0", 8))},
    };

    setUp(Layout::stereoToStereo, 0.0f, 1.0f);
    auto& gain = *harness.processor->valueTreeState->getParameter("input");
    const auto& range = gain.getNormalisableRange();
    // A value the knob sets is its position's, rounded to the parameter's step.
    const auto tolerance = range.interval / 2.0f + 1.0e-5f;

    for (const auto ratio : ratios)
    {
        open(ratio);
        auto* knob = findInside<RackIn>(*rack);
        ASSERT_NE(knob, nullptr);
        for (const auto& path : paths)
        {
            const auto trace = juce::String(path.name) + " at ratio " + ratioName(ratio);
            gain.setValueNotifyingHost(gain.getDefaultValue());
            ASSERT_TRUE(dispatchMessagesUntil([&] { return knob->getValue() == 1.0; })) << trace;
            const auto startValue = gain.getValue();

            const auto press = knob->getScreenBounds().getCentre();
            moveMouseTo(press);
            // The knob's own pixels moved up and right since the press, wherever the pointer is.
            const auto pressInKnob = knob->getLocalPoint(nullptr, press.toFloat());
            const auto travelTo = [&](juce::Point<int> pointer)
            {
                const auto inKnob = knob->getLocalPoint(nullptr, pointer.toFloat());
                return (inKnob.x - pressInKnob.x) + (pressInKnob.y - inKnob.y);
            };

            ParameterTrail trail(gain);
            std::vector<juce::Point<int>> pointer{virtualDisplay::pointerPosition()};
            xdotool("mousedown 1");
            for (const auto& call : path.calls)
            {
                ++trail.step;
                xdotool(call);
                pointer.push_back(virtualDisplay::pointerPosition());
            }
            ++trail.step;
            moveMouseTo(press);
            pointer.push_back(virtualDisplay::pointerPosition());
            xdotool("mouseup 1");
            // The release comes after every move: once the gesture has ended, the window has
            // taken them all, however far behind a busy machine let it fall.
            EXPECT_TRUE(dispatchMessagesUntil([&] { return trail.gesturesEnded > 0; })) << trace;

            EXPECT_TRUE(std::any_of(pointer.begin(), pointer.end(),
                                    [&](juce::Point<int> point) { return onTheEdge(point, screen); }))
                << "the pointer never reached the screen's edge: " << trace;
            EXPECT_EQ(pointer.back(), press) << trace;
            EXPECT_EQ(trail.gesturesBegun, 1) << trace;
            EXPECT_EQ(trail.gesturesEnded, 1) << trace;
            EXPECT_FALSE(trail.changes.empty()) << trace;

            // The first value beyond what the pointer's travel allows, and how many there are.
            juce::String firstBeyond;
            int beyond = 0;
            for (const auto& change : trail.changes)
            {
                // The pointer's travel up to the end of the step during which the value came.
                float least = 0.0f, most = 0.0f;
                for (int step = 0; step <= change.step; ++step)
                {
                    least = std::min(least, travelTo(pointer[static_cast<size_t>(step)]));
                    most = std::max(most, travelTo(pointer[static_cast<size_t>(step)]));
                }
                const auto allowed = [&](float travel)
                {
                    const auto position = startValue + travel / QVSliderWidget::dragPixelsForFullRange;
                    return range.convertFrom0to1(juce::jlimit(0.0f, 1.0f, position));
                };
                const auto value = range.convertFrom0to1(change.value);
                if (value > allowed(most) + tolerance || value < allowed(least) - tolerance)
                {
                    if (beyond++ == 0)
                        firstBeyond << "gain " << value << " at step " << change.step
                                    << ", where the pointer had gone " << 0.0f - least
                                    << " of the knob's pixels down and left and " << most
                                    << " up and right: from " << allowed(least) << " to " << allowed(most);
                }
            }
            EXPECT_EQ(beyond, 0) << trace << "; the first: " << firstBeyond;
            EXPECT_NEAR(range.convertFrom0to1(gain.getValue()), range.convertFrom0to1(startValue), tolerance)
                << "back at the press: " << trace;
        }
    }
}

// With Ctrl held a knob follows the pointer's speed instead of its travel (JUCE's velocity
// mode): JUCE hides the pointer and puts it back on the knob whenever it reaches the screen's
// edge, the one way a knob drag warps the pointer. A drag that only goes down, in a burst
// faster than the window takes it, lowers the gain step by step and never raises it.
TEST_F(EditorWindow, ACtrlDragDownPastTheScreensEdgeNeverRaisesTheGain)
{
    const auto screen = virtualDisplay::screenBounds();
    ASSERT_FALSE(screen.isEmpty());
    setUp(Layout::stereoToStereo, 0.0f, 1.0f);
    auto& gain = *harness.processor->valueTreeState->getParameter("input");
    const auto tolerance = gain.getNormalisableRange().interval / 2.0f + 1.0e-5f;

    for (const auto ratio : ratios)
    {
        open(ratio);
        auto* knob = findInside<RackIn>(*rack);
        ASSERT_NE(knob, nullptr);
        // Three quarters up: room to go either way.
        const auto start = 0.75f;
        gain.setValueNotifyingHost(start);
        ASSERT_TRUE(dispatchMessagesUntil(
            [&] { return std::abs(knob->valueToProportionOfLength(knob->getValue()) - start) < 0.001; }));

        const auto press = knob->getScreenBounds().getCentre();
        moveMouseTo(press);
        ParameterTrail trail(gain);
        xdotool("keydown ctrl");
        xdotool("mousedown 1");
        // 1500 pixels down in steps of 3: the edge comes long before.
        xdotool(inOneBurst("mousemove_relative -- 0 3", 500));
        // The display stops the pointer at the edge; once the window has taken the moves that
        // far, JUCE puts it back on the knob.
        const auto trace = "at ratio " + ratioName(ratio);
        EXPECT_TRUE(dispatchMessagesUntil(
            [&] { return virtualDisplay::pointerPosition().y < screen.getBottom() - 1; }))
            << "the pointer was not put back: " << trace;
        xdotool("mouseup 1");
        xdotool("keyup ctrl");
        EXPECT_TRUE(dispatchMessagesUntil([&] { return trail.gesturesEnded > 0; })) << trace;

        auto previous = gain.getNormalisableRange().convertFrom0to1(start);
        int rises = 0;
        for (const auto& change : trail.changes)
        {
            const auto value = gain.getNormalisableRange().convertFrom0to1(change.value);
            rises += value > previous + tolerance ? 1 : 0;
            previous = value;
        }
        EXPECT_EQ(rises, 0) << "the gain rose while the pointer only went down: " << trace;
        EXPECT_LT(gain.getValue(), start) << trace;
    }
}

int main(int argc, char** argv)
{
    return virtualDisplay::runTests(argc, argv);
}
