#include "EditorHarness.h"
#include "Lv2ClientJuceDisplay.h"
#include "Lv2ClientUi.h"
#include "QVAudioProcessorEditor.h"
#include "QVSettings.h"
#include "QVX11Window.h"
#include "VirtualDisplay.h"

#include <X11/Xutil.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <thread>

// The plug-in's own LV2 UI in a host's window on the virtual display, as jalv and Ardour show it
// through suil, driven with the real mouse and keyboard (xdotool): what reaches the host of the
// keys pressed after a click in the window, the window's size in a host's window that never
// shrinks of its own, and events that Xlib holds for JUCE's loop.

namespace
{
// Long enough for the plug-in's poll (83 ms) and the host's turns many times over; what does not
// come by then does not come without another event.
constexpr int fewSeconds = 2000;

class Lv2ClientWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!virtualDisplay::available())
            GTEST_SKIP() << "no display: run through scripts/test.sh, which hands one over";
        // Each test opens the window at its first size: the data folder of the test home starts
        // empty, never the user's own.
        const auto home = juce::SystemStats::getEnvironmentVariable("HOME", {});
        ASSERT_TRUE(home.endsWith("/lv2_window_home") && QVProcessor::location.isAChildOf(juce::File(home)))
            << "run through ctest: the tests would empty " << QVProcessor::location.getFullPathName();
        QVProcessor::location.deleteRecursively(false);
        plugin = std::make_unique<Lv2ClientHost>();
        openWindowIn(Lv2ClientX11Host::FocusHandOver::takesFocusWhenAsked);
    }

    // The plug-in's window, in a new window of a host of the given kind.
    void openWindowIn(Lv2ClientX11Host::FocusHandOver handOver)
    {
        ui.reset();
        host = std::make_unique<Lv2ClientX11Host>(handOver);
        ui = std::make_unique<Lv2ClientUi>(*plugin, *host);
        xdotool("mousemove 1 1");
        ASSERT_TRUE(runUntil([this] { return host->boundsOf(ui->window()).getWidth() == 840; }))
            << "the window did not open at its size";
    }

    void TearDown() override
    {
        ui.reset();
        host.reset();
        plugin.reset();
    }

    // One turn of the host's main loop: its own events, then the UI's idle call.
    void turn()
    {
        host->handleEvents();
        ui->idle();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    template <typename Condition>
    bool runUntil(Condition&& condition, int milliseconds = hangLimitMilliseconds)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
        while (!condition())
        {
            if (std::chrono::steady_clock::now() > end)
                return false;
            turn();
        }
        return true;
    }

    void runFor(int milliseconds)
    {
        runUntil([] { return false; }, milliseconds);
    }

    // Runs xdotool to its end while the host's loop goes on, as a user's input arrives.
    void xdotool(const juce::String& arguments)
    {
        juce::ChildProcess process;
        ASSERT_TRUE(process.start("xdotool " + arguments, 0)) << arguments;
        runUntil([&] { return !process.isRunning(); });
        runFor(50);
    }

    // A point of one of the window's components on the screen.
    juce::Point<int> onScreen(juce::Component& component, juce::Point<int> point)
    {
        return host->screenPosition(ui->window(), ui->content().getLocalPoint(&component, point));
    }

    void moveTo(juce::Point<int> screenPoint)
    {
        xdotool("mousemove " + juce::String(screenPoint.x) + " " + juce::String(screenPoint.y));
    }

    void click(juce::Component& component)
    {
        moveTo(onScreen(component, component.getLocalBounds().getCentre()));
        xdotool("click 1");
    }

    QVAudioProcessorEditor& window() const { return *findInside<QVAudioProcessorEditor>(ui->content()); }

    PluginProcessor& processor() const
    {
        return dynamic_cast<PluginProcessor&>(*ui->editor().getAudioProcessor());
    }

    juce::String presetName() const
    {
        return processor().valueTreeState->state.getProperty(QVPresetManager::presetNameProperty).toString();
    }

    bool aMenuIsOpen() const { return virtualDisplay::otherWindow(&ui->content()) != nullptr; }

    // Puts the keyboard focus on the plug-in's window, as the window manager does on a click.
    void focusOnThePlugInsWindow()
    {
        const auto display = virtualDisplay::connectToDisplay();
        XSetInputFocus(display.get(), ui->window(), RevertToParent, CurrentTime);
        XSync(display.get(), False);
    }

    // The largest size the plug-in's window gives the host in its size hints, once the requests
    // on JUCE's connection are done.
    juce::Rectangle<int> largestSizeInHints()
    {
        Lv2ClientJuceDisplay::roundTrip();
        const auto display = virtualDisplay::connectToDisplay();
        XSizeHints hints{};
        long supplied = 0;
        if (XGetWMNormalHints(display.get(), ui->window(), &hints, &supplied) == 0 ||
            (hints.flags & PMaxSize) == 0)
            return {};
        return {hints.max_width, hints.max_height};
    }

    void openPresetMenu()
    {
        click(window().getFrame().header.presetPanel->presetLabel);
        ASSERT_TRUE(runUntil([this] { return aMenuIsOpen(); })) << "the preset menu did not open";
    }

    std::unique_ptr<Lv2ClientHost> plugin;
    std::unique_ptr<Lv2ClientX11Host> host;
    std::unique_ptr<Lv2ClientUi> ui;
};
} // namespace

// After a click on a switch, a DIP switch or a knob of the window, the host's keys (Space for its
// transport) reach the host, as after a click on another plug-in's window; the click still works.
TEST_F(Lv2ClientWindow, TheHostHasItsKeysAfterAClickInTheWindow)
{
    for (const auto* name : {"bypass", "midBoostI1", "input"})
    {
        SCOPED_TRACE(name);
        auto& control = editorChild(ui->editor(), name);
        const auto value = processor().valueTreeState->getRawParameterValue(name)->load();
        const auto keysBefore = host->keys().size();
        click(control);
        xdotool("key space");
        EXPECT_TRUE(runUntil([&] { return host->keys().size() > keysBefore; }, fewSeconds))
            << "Space went nowhere";
        EXPECT_TRUE(host->hasKeyboardFocus());
        if (dynamic_cast<juce::Button*>(&control) != nullptr)
        {
            EXPECT_NE(processor().valueTreeState->getRawParameterValue(name)->load(), value)
                << "the click missed";
        }
    }
}

// An open menu of the window takes the keys it uses (Down, Return); once it has closed, the
// host has its keys again.
TEST_F(Lv2ClientWindow, AMenuTakesItsKeysAndTheHostHasThemOnceItCloses)
{
    const auto before = presetName();
    openPresetMenu();
    xdotool("key Down");
    xdotool("key Return");
    EXPECT_TRUE(runUntil([&] { return presetName() != before; }, fewSeconds))
        << "the menu's Return loaded nothing";
    EXPECT_TRUE(host->keys().empty()) << "the menu's keys reached the host";

    xdotool("key space");
    EXPECT_TRUE(runUntil([&] { return !host->keys().empty(); }, fewSeconds)) << "Space went nowhere";
}

// The user clicks in the window and the click opens a menu; while it is open the host hides its
// window (minimised, or unmapped rather than destroyed), and the focus goes to the screen's root.
// Once the menu has closed, the hand-back asks nothing of the hidden window that could end in an
// X error: the host leaves them to Xlib's own handler, which ends the program on the first. When
// the host shows its window again, a click leaves the keyboard with it as before.
TEST_F(Lv2ClientWindow, AHostThatHidItsWindowUnderAnOpenMenuCarriesOnWhenItCloses)
{
    using HandOver = Lv2ClientX11Host::FocusHandOver;
    for (const auto handOver : {HandOver::isGivenFocus, HandOver::takesFocusWhenAsked})
    {
        SCOPED_TRACE(handOver == HandOver::isGivenFocus ? "plain Xlib host" : "GTK host");
        openWindowIn(handOver);
        const XlibsOwnErrorHandler xlibsOwn;

        openPresetMenu();
        host->hide();
        juce::PopupMenu::dismissAllActiveMenus();
        EXPECT_TRUE(runUntil([this] { return !aMenuIsOpen(); })) << "the menu did not close";
        runFor(500);

        host->show();
        click(editorChild(ui->editor(), "bypass"));
        EXPECT_TRUE(runUntil([this] { return host->hasKeyboardFocus(); }, fewSeconds))
            << "the host's window did not get the keyboard back";
    }
}

// The resize corner makes the window larger, then smaller. The host makes room as the window
// grows and keeps its larger window afterwards, as GTK does; the window keeps the smaller size
// the corner gave it, and that is the size stored for the next window.
TEST_F(Lv2ClientWindow, TheCornerResizesTheWindowBothWaysInAHostThatNeverShrinks)
{
    const auto dragCorner = [this](int dx, int dy)
    {
        const auto bounds = host->boundsOf(ui->window());
        moveTo(host->screenPosition(ui->window(), {bounds.getWidth() - 5, bounds.getHeight() - 5}));
        xdotool("mousedown 1");
        for (int step = 1; step <= 5; ++step)
            xdotool("mousemove_relative -- " + juce::String(dx / 5) + " " + juce::String(dy / 5));
        xdotool("mouseup 1");
        runFor(200);
        return host->boundsOf(ui->window()).getWidth();
    };

    const auto grown = dragCorner(200, 60);
    EXPECT_NEAR(grown, 1040, 5);
    EXPECT_GE(host->area().getWidth(), grown) << "the host made no room";

    const auto shrunk = dragCorner(-300, -95);
    EXPECT_NEAR(shrunk, 740, 10) << "stretched back to the host's " << host->area().getWidth();
    EXPECT_EQ(ui->content().getWidth(), shrunk);

    const auto stored = [this]
    {
        auto* settings = QVSettings::reloaded(processor().appProperties);
        return settings != nullptr ? settings->getDoubleValue(QVAudioProcessorEditor::sizeRatioKey) : 0.0;
    };
    EXPECT_TRUE(runUntil([&] { return std::abs(stored() * 2100.0 - shrunk) < 0.5; }, fewSeconds))
        << "stored for " << stored() * 2100.0 << " wide";
}

// Where libX11-xcb or libxcb is missing, or lacks a function, the plug-in's window leaves the
// host's windows alone, as without a display: it knows of no host, and neither hands the keyboard
// back nor tells the host its size. With both, the same calls do.
TEST_F(Lv2ClientWindow, WithoutXcbTheWindowLeavesTheHostAlone)
{
    struct Case
    {
        const char* what;
        const char* x11Xcb;
        const char* xcb;
        bool acts;
    };
    // The libraries last: what they do stays.
    for (const auto& c : {Case{"no libxcb", "libX11-xcb.so.1", "libQVNoSuchLibrary.so", false},
                          Case{"no XGetXCBConnection", "libxcb.so.1", "libxcb.so.1", false},
                          Case{"both libraries", "libX11-xcb.so.1", "libxcb.so.1", true}})
    {
        SCOPED_TRACE(c.what);
        const QVXcbLibrary library(c.x11Xcb, c.xcb);
        const QVX11Window window(ui->content(), library);
        focusOnThePlugInsWindow();
        ASSERT_FALSE(host->hasKeyboardFocus());

        EXPECT_EQ(window.exists(), c.acts);
        EXPECT_EQ(window.isEmbedded(), c.acts);
        EXPECT_EQ(window.holdsKeyboardFocus(), c.acts);

        window.tellHostTheSize(321, 123);
        EXPECT_EQ(largestSizeInHints() == juce::Rectangle<int>(321, 123), c.acts);

        window.giveKeyboardFocusToHost();
        EXPECT_EQ(runUntil([this] { return host->hasKeyboardFocus(); }, c.acts ? fewSeconds : 500), c.acts);
    }
}

// A Return pressed in the open preset menu with the mouse held still, read into Xlib's queue
// along with the reply to a request of JUCE's before JUCE's loop looked at the connection: JUCE's
// loop wakes only for unread data on the connection, and none comes, yet the menu takes the key.
TEST_F(Lv2ClientWindow, AKeyXlibHoldsAlreadyIsHandledWithoutAnotherEvent)
{
    openPresetMenu();
    xdotool("key Down");
    runFor(300); // the highlighted item painted: the menu is still
    const auto before = presetName();

    // The key arrives on the connection while the loop does not run...
    juce::ChildProcess press;
    ASSERT_TRUE(press.start("xdotool key Return", 0));
    press.waitForProcessToFinish(hangLimitMilliseconds);
    ASSERT_TRUE(Lv2ClientJuceDisplay::hasUnreadData(hangLimitMilliseconds)) << "the key never arrived";
    // ...and a request of JUCE's reads it in with its reply.
    ASSERT_GT(Lv2ClientJuceDisplay::roundTrip(), 0) << "Xlib holds no event";
    ASSERT_FALSE(Lv2ClientJuceDisplay::hasUnreadData(0))
        << "the connection has more to read: nothing would wait";

    EXPECT_TRUE(runUntil([&] { return presetName() != before; }, fewSeconds))
        << "the Return waits in Xlib's queue for the next event";
}

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    // The plug-in starts JUCE itself, as in a host.
    virtualDisplay::useTheTestRunsDisplay();
    // A desktop's display has had a window manager, which made its atoms known. JUCE looks them
    // up once, as it connects, and uses them unchecked in its requests: on a bare display those
    // are X errors, which would end the tests that leave errors to Xlib. The connection stays, so
    // that the server keeps them.
    const auto display = virtualDisplay::connectToDisplay();
    if (display != nullptr)
        for (const auto* name :
             {"WM_PROTOCOLS", "WM_TAKE_FOCUS", "WM_DELETE_WINDOW", "WM_CHANGE_STATE", "WM_STATE",
              "_NET_WM_PING", "_NET_WM_WINDOW_TYPE", "_NET_WM_STATE", "_NET_WM_STATE_HIDDEN"})
            XInternAtom(display.get(), name, False);
    return RUN_ALL_TESTS();
}
