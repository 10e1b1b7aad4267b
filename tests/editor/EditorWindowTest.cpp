#include "EditorHarness.h"
#include "FacePictures.h"
#include "PresetLabel.h"
#include "VirtualDisplay.h"

#include <gtest/gtest.h>

#include <memory>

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

template <typename Wanted> Wanted* findInside(juce::Component& root)
{
    if (auto* found = dynamic_cast<Wanted*>(&root))
        return found;
    for (auto* child : root.getChildren())
        if (auto* found = findInside<Wanted>(*child))
            return found;
    return nullptr;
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

int main(int argc, char** argv)
{
    return virtualDisplay::runTests(argc, argv);
}
