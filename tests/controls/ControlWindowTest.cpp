/*
 * Tests the rack's controls in a real desktop window on the virtual display, moving the actual
 * pointer and keys with xdotool. They check parameter values, the help text sent to the processor,
 * cursors, popup menus and screen pixels. ControlsWindow builds six controls attached to a
 * ControlFixture's tree and places them on a child rack component. ControlWindow's SetUp opens
 * that window, makes the help-text recorder the processor's action listener, waits for the window
 * to show, parks the pointer outside it and clears the recorded messages. Its helpers then poll
 * the message loop until the status line or a parameter reaches what a test expects.
 */
#include "ControlTestSupport.h"
#include "RackBypass.h"
#include "RackIn.h"
#include "RackLInsert1.h"
#include "RackLRMS.h"
#include "RackLink.h"
#include "RackOut.h"
#include "VirtualDisplay.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <thread>

// The rack's controls in a real window on the virtual display, driven with the real mouse and
// keyboard through xdotool, as a user drives them.

namespace
{
using virtualDisplay::moveMouseTo;
using virtualDisplay::xdotool;

juce::File shotFolder()
{
    return juce::File(VENTREX_CONTROL_SHOTS_DIR);
}

juce::Point<int> centreOf(const juce::Component& c)
{
    return c.getScreenBounds().getCentre();
}

juce::Image screenshot(const juce::String& name)
{
    return virtualDisplay::screenshot(shotFolder().getChildFile(name + ".png"));
}

// The rack's controls at the places the rack gives them, in a window of their own.
struct ControlsWindow final : juce::Component
{
    // Members are built in declaration order (rack, in, out, bypass, link, lrms, insert), not in
    // this list's order; every control except insert is given a parameter ID.
    explicit ControlsWindow(ControlFixture& f)
        : in(f.tree(), "input", *f.processor), out(f.tree(), "output", *f.processor),
          bypass(f.tree(), "bypass", *f.processor), link(f.tree(), "ampLink", *f.processor),
          lrms(f.tree(), "midSide", *f.processor), insert(*f.processor)
    {
        const std::pair<juce::Component*, juce::Rectangle<int>> places[]{
            {&bypass, {20, 16, 133, 62}}, {&link, {170, 16, 133, 62}}, {&in, {320, 22, 238, 53}},
            {&out, {580, 22, 228, 53}},   {&lrms, {830, 26, 293, 54}}, {&insert, {20, 110, 44, 49}},
        };
        for (const auto& [control, bounds] : places)
        {
            control->setBounds(bounds);
            rack.addAndMakeVisible(control);
        }
        rack.setBounds(0, 0, 1140, 180);
        addAndMakeVisible(rack);
        setOpaque(true);
        // At screen (60, 60), so the parking spot (5, 5) that tests move the pointer to lies
        // outside the window.
        setBounds(60, 60, 1140, 180);
        // No style flags means no title bar or native border, so the component's bounds are the
        // window's screen area.
        addToDesktop(0);
        setVisible(true);
    }

    ~ControlsWindow() override { removeFromDesktop(); }

    void paint(juce::Graphics& g) override { g.fillAll(juce::Colour(0xff2b2b2b)); }

    juce::Component rack;
    RackIn in;
    RackOut out;
    RackBypass bypass;
    RackLink link;
    RackLRMS lrms;
    RackLInsert1 insert;
};

class ControlWindow : public ::testing::Test, protected ControlFixture
{
protected:
    void SetUp() override
    {
        if (!virtualDisplay::available())
            GTEST_SKIP() << "no display: run through scripts/test.sh, which hands one over";
        // The fixture is a base of this test, so its processor outlives window, which TearDown
        // destroys first.
        ControlFixture& fixture = *this;
        window = std::make_unique<ControlsWindow>(fixture);
        processor->addActionListener(&helpTexts); // the status line's place
        ASSERT_TRUE(virtualDisplay::waitUntilShown(*window, shotFolder().getChildFile("settling.png")));
        // Parking the pointer off the window makes each test's first hover a real entry, and the
        // clear afterwards drops any text sent while settling.
        moveMouseTo({5, 5}); // away from the window
        helpTexts.messages.clear();
    }

    void TearDown() override
    {
        // The listener was added only if SetUp got past the skip, and a test that closes the
        // window itself removes the listener first.
        if (window != nullptr)
            processor->removeActionListener(&helpTexts);
        window.reset();
        // Lets messages that the closing controls and menus still post be delivered while the
        // processor exists.
        dispatchMessagesFor(50);
    }

    // The one desktop window besides ours: an open menu.
    juce::Component* openMenu() const { return virtualDisplay::otherWindow(window.get()); }

    // The text the status line would show now.
    juce::String statusLine()
    {
        // delivered() dispatches pending messages first; this marker differs from the empty text a
        // control sends when the pointer leaves.
        return helpTexts.delivered().empty() ? "<nothing sent>" : helpTexts.messages.back();
    }

    bool statusLineReads(const juce::String& text)
    {
        return dispatchMessagesUntil([&] { return statusLine() == text; });
    }

    bool reaches(const juce::String& parameterID, float normalisedValue)
    {
        // Accepts values within 0.001 normalised: a target of 0.7 accepts 0.699 to 0.701.
        return dispatchMessagesUntil(
            [&] { return std::abs(parameter(parameterID).getValue() - normalisedValue) < 1.0e-3f; });
    }

    std::unique_ptr<ControlsWindow> window;
};
} // namespace

TEST_F(ControlWindow, DragMovesAKnobBy625PixelsForTheRangeWithTheCursorHidden)
{
    auto& gain = parameter("input");
    const auto start = gain.getValue();
    ASSERT_NEAR(start, 0.5f, 1.0e-3f);

    // Horizontal and vertical movement add up, and moving right or up raises the value. So 60
    // right plus 65 up is 125 pixels, and 125/625 = 0.2 takes 0.5 to 0.7. The second drag's 100
    // left and 150 down is 250 pixels back, giving 0.7 − 0.4 = 0.3.
    moveMouseTo(centreOf(window->in));
    xdotool("mousedown 1");
    for (int step = 0; step < 5; ++step)
        xdotool("mousemove_relative -- 12 -13"); // 60 right and 65 up: 125 pixels
    // The parameter's steps of 0.001 around unity gain are finer than a pixel's 1/625.
    EXPECT_TRUE(reaches("input", start + 125.0f / 625.0f)) << gain.getValue();
    EXPECT_EQ(window->in.getMouseCursor(), juce::MouseCursor(juce::MouseCursor::NoCursor));
    xdotool("mouseup 1");
    EXPECT_TRUE(dispatchMessagesUntil(
        [&] { return window->in.getMouseCursor() == juce::MouseCursor(juce::MouseCursor::NormalCursor); }));

    moveMouseTo(centreOf(window->in));
    xdotool("mousedown 1");
    xdotool("mousemove_relative -- -100 150"); // 250 pixels back
    xdotool("mouseup 1");
    EXPECT_TRUE(reaches("input", start - 125.0f / 625.0f)) << gain.getValue();
}

TEST_F(ControlWindow, MidSideSwitchResendsItsTextWhileHovered)
{
    // While the pointer is on the switch, the status line follows the switch's mode, whether host
    // automation from another thread or a click changes it. Once the pointer leaves, an empty text
    // is sent and later changes send nothing, though the switch's help text still updates.
    moveMouseTo(centreOf(window->lrms));
    EXPECT_TRUE(statusLineReads("Left/Right Processing")) << statusLine();

    // Automation from the host's thread while the mouse rests on the switch.
    std::thread([&] { parameter("midSide").setValueNotifyingHost(1.0f); }).join();
    EXPECT_TRUE(statusLineReads("Mid/Side Processing")) << statusLine();

    // A click: the status line follows the new mode without the mouse leaving.
    xdotool("click 1");
    EXPECT_TRUE(reaches("midSide", 0.0f));
    EXPECT_TRUE(statusLineReads("Left/Right Processing")) << statusLine();

    moveMouseTo({5, 5});
    EXPECT_TRUE(statusLineReads("")) << statusLine();
    const auto sent = helpTexts.messages.size();
    std::thread([&] { parameter("midSide").setValueNotifyingHost(1.0f); }).join();
    // A fixed wait is used, since the expected outcome is that no message arrives.
    dispatchMessagesFor(300);
    EXPECT_EQ(helpTexts.delivered().size(), sent) << "nothing is sent while the mouse is elsewhere";
    EXPECT_EQ(window->lrms.getHelpText(), "Mid/Side Processing");
}

TEST_F(ControlWindow, MidSideSwitchHeldAndDraggedOffStillSendsItsText)
{
    moveMouseTo(centreOf(window->lrms));
    xdotool("mousedown 1");
    moveMouseTo({5, 5});
    // Waiting until the switch sees the pointer gone puts the leaving message into the count taken
    // next.
    EXPECT_TRUE(dispatchMessagesUntil([&] { return !window->lrms.isMouseOver(); }));
    const auto sent = helpTexts.delivered().size();

    std::thread([&] { parameter("midSide").setValueNotifyingHost(1.0f); }).join();
    EXPECT_TRUE(dispatchMessagesUntil([&] { return helpTexts.delivered().size() > sent; }));
    EXPECT_EQ(statusLine(), "Mid/Side Processing");

    xdotool("mouseup 1"); // released outside: no click
    EXPECT_TRUE(dispatchMessagesUntil([&] { return !window->lrms.isMouseButtonDown(); }));
    // The value is still the automated 1.0, not toggled back.
    EXPECT_EQ(parameter("midSide").getValue(), 1.0f);
}

TEST_F(ControlWindow, InsertMenuChoosesTheChannelsUnit)
{
    struct Case
    {
        const char* how;
        int button;
        int item;       // 0: dismissed with the escape key
        float expected; // amp1, normalised
    };
    // Cases run in order on one fixture, each starting from the previous one's value. Choosing
    // Ostrine again keeps 1.0, and dismissing the menu keeps the 1.0 from before. A right click
    // (button 3) opens the same menu as a left one.
    const Case cases[]{
        {"left click, KRX-1", 1, 1, 0.0f},
        {"right click, Ostrine", 3, 2, 1.0f},
        {"left click, Ostrine again", 1, 2, 1.0f},
        {"dismissed", 1, 0, 1.0f},
    };

    for (const auto& c : cases)
    {
        moveMouseTo(centreOf(window->insert));
        EXPECT_TRUE(statusLineReads("Unit Selection")) << c.how;
        xdotool("click " + juce::String(c.button));
        ASSERT_TRUE(dispatchMessagesUntil([&] { return openMenu() != nullptr; })) << c.how;
        auto* menu = openMenu();
        EXPECT_TRUE(virtualDisplay::waitUntilShown(*menu, shotFolder().getChildFile("settling.png")))
            << c.how;

        // Only the first case takes a screenshot. Pixels of exactly 0xff222222 must cover more
        // than a third of the menu, for example more than 1666 pixels of a 100 × 50 menu.
        if (&c == &cases[0])
        {
            const auto shot = screenshot("insert-menu");
            const auto area = menu->getScreenBounds();
            int dark = 0;
            for (int y = area.getY(); y < area.getBottom(); ++y)
                for (int x = area.getX(); x < area.getRight(); ++x)
                    dark += shot.getPixelAt(x, y).getARGB() == 0xff222222 ? 1 : 0;
            EXPECT_GT(dark, area.getWidth() * area.getHeight() / 3) << "the menu in the rack's colours";
        }

        if (c.item == 0)
        {
            xdotool("key Escape");
        }
        else
        {
            // Two items of equal height fill the menu between its borders.
            const auto bounds = menu->getScreenBounds();
            // A point 11 pixels above or below the menu's centre lands inside the upper or lower
            // item.
            moveMouseTo({bounds.getCentreX(), bounds.getCentreY() + (c.item == 1 ? -11 : 11)});
            xdotool("click 1");
        }
        EXPECT_TRUE(dispatchMessagesUntil([&] { return openMenu() == nullptr; })) << c.how;
        EXPECT_TRUE(reaches("amp1", c.expected)) << c.how;
        EXPECT_EQ(parameter("amp2").getValue(), 1.0f) << "the other channel stays";
    }
}

TEST_F(ControlWindow, ClosingWithTheMenuOpenDismissesIt)
{
    const auto before = parameter("amp1").getValue();
    moveMouseTo(centreOf(window->insert));
    xdotool("click 1");
    ASSERT_TRUE(dispatchMessagesUntil([&] { return openMenu() != nullptr; }));

    // Removed here because TearDown skips the removal once window is null.
    processor->removeActionListener(&helpTexts);
    window.reset(); // as the editor closes
    EXPECT_TRUE(dispatchMessagesUntil([&] { return openMenu() == nullptr; }));
    EXPECT_EQ(parameter("amp1").getValue(), before);
}

TEST_F(ControlWindow, ScreenshotShowsTheControlsDrawn)
{
    const auto shot = screenshot("rack-controls");
    ASSERT_TRUE(shot.isValid());
    // The rack's children are exactly the six controls. Sampling every second pixel, each must
    // show more than 8 distinct colours, which a control showing only the flat 0xff2b2b2b
    // background cannot do.
    for (auto* control : window->rack.getChildren())
    {
        // Each control draws its picture: more than the window's flat background.
        std::set<juce::uint32> colours;
        const auto area = control->getScreenBounds();
        for (int y = area.getY(); y < area.getBottom(); y += 2)
            for (int x = area.getX(); x < area.getRight(); x += 2)
                colours.insert(shot.getPixelAt(x, y).getARGB());
        EXPECT_GT(colours.size(), 8u) << control->getHelpText();
    }
}

int main(int argc, char** argv)
{
    // This test binary hands its whole run to virtualDisplay::runTests instead of using the shared
    // gtest main.
    return virtualDisplay::runTests(argc, argv);
}
