#pragma once

#include "MessagePump.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <gtest/gtest.h>

// After JUCE, whose names Xlib's macros would clash with.
#include "IgnoreXErrors.h"

#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>

// Windows on the virtual display of the test run, driven with the real mouse and keyboard
// (xdotool) and photographed (imagemagick), as a user sees them. Programs using it link X11.
namespace virtualDisplay
{
inline bool available()
{
    return juce::SystemStats::getEnvironmentVariable("DISPLAY", {}).isNotEmpty();
}

// Runs a program to its end while the message loop goes on, so the windows answer the events.
inline void run(const juce::StringArray& command)
{
    juce::ChildProcess process;
    ASSERT_TRUE(process.start(command, 0)) << command.joinIntoString(" ");
    while (process.isRunning())
        dispatchMessagesFor(5);
    EXPECT_EQ(process.getExitCode(), 0u) << command.joinIntoString(" ");
    dispatchMessagesFor(50); // the events of the last step arrive
}

inline void xdotool(const juce::String& arguments)
{
    run(juce::StringArray::fromTokens("xdotool " + arguments, false));
}

inline void moveMouseTo(juce::Point<int> screenPosition)
{
    xdotool("mousemove " + juce::String(screenPosition.x) + " " + juce::String(screenPosition.y));
}

// A connection of the test's own to the display, apart from JUCE's: what the display server
// says, not what JUCE makes of it (JUCE adds an offset of its own while it warps the pointer).
using DisplayConnection = std::unique_ptr<Display, decltype(&XCloseDisplay)>;

inline DisplayConnection connectToDisplay()
{
    return {XOpenDisplay(nullptr), &XCloseDisplay};
}

// Where the pointer is on the screen now, as the display server has it.
inline juce::Point<int> pointerPosition()
{
    const auto display = connectToDisplay();
    if (display == nullptr)
        return {};
    ::Window root = 0, child = 0;
    int x = 0, y = 0, windowX = 0, windowY = 0;
    unsigned int buttons = 0;
    XQueryPointer(display.get(), DefaultRootWindow(display.get()), &root, &child, &x, &y, &windowX, &windowY,
                  &buttons);
    return {x, y};
}

// The screen's pixels: the pointer stops at their edge.
inline juce::Rectangle<int> screenBounds()
{
    const auto display = connectToDisplay();
    if (display == nullptr)
        return {};
    const auto screen = DefaultScreen(display.get());
    return {DisplayWidth(display.get(), screen), DisplayHeight(display.get(), screen)};
}

// The whole screen, or the given part of it, saved as a PNG file and read back.
inline juce::Image screenshot(const juce::File& file, juce::Rectangle<int> area = {})
{
    file.getParentDirectory().createDirectory();
    juce::StringArray command{"import", "-window", "root"};
    if (!area.isEmpty())
        command.addArray({"-crop",
                          juce::String(area.getWidth()) + "x" + juce::String(area.getHeight()) + "+" +
                              juce::String(area.getX()) + "+" + juce::String(area.getY()),
                          "+repage"});
    command.add(file.getFullPathName());
    run(command);
    return juce::ImageFileFormat::loadFrom(file);
}

// The mean difference, per channel and pixel (0 to 255), between a picture and the part of a
// screenshot it lies on with its top-left corner at the given point, over the picture's pixels
// that count. Nothing when no pixel counts or the picture reaches beyond the screenshot.
template <typename Counts>
std::optional<double> meanDifference(const juce::Image& shot, juce::Point<int> at, const juce::Image& picture,
                                     Counts&& counts)
{
    if (!shot.getBounds().contains(picture.getBounds() + at))
        return std::nullopt;
    const juce::Image::BitmapData onScreen(shot, juce::Image::BitmapData::readOnly);
    const juce::Image::BitmapData expected(picture, juce::Image::BitmapData::readOnly);
    double difference = 0.0;
    int compared = 0;
    for (int y = 0; y < expected.height; ++y)
        for (int x = 0; x < expected.width; ++x)
            if (const auto p = expected.getPixelColour(x, y); counts(p))
            {
                const auto s = onScreen.getPixelColour(at.x + x, at.y + y);
                difference += std::abs(p.getRed() - s.getRed()) + std::abs(p.getGreen() - s.getGreen()) +
                              std::abs(p.getBlue() - s.getBlue());
                ++compared;
            }
    if (compared == 0)
        return std::nullopt;
    return difference / (3.0 * compared);
}

// Whether the screen shows the component as it paints itself, wherever it paints opaquely: a
// window on the screen is mapped, laid out and drawn only some time after the calls that
// asked for it. The screenshot goes to the given file.
inline bool showsAsPainted(juce::Component& component, const juce::File& file)
{
    const auto shot = screenshot(file, component.getScreenBounds());
    const auto painted = component.createComponentSnapshot(component.getLocalBounds(), true, 1.0f)
                             .convertedToFormat(juce::Image::ARGB);
    if (!shot.isValid() || shot.getBounds() != painted.getBounds())
        return false;
    const auto difference =
        meanDifference(shot, {}, painted, [](juce::Colour pixel) { return pixel.getAlpha() == 255; });
    return difference.has_value() && *difference < 2.0;
}

// Delivers messages until the screen shows the component as it paints itself, however long a
// busy machine takes; false when it never does.
inline bool waitUntilShown(juce::Component& component, const juce::File& file)
{
    return dispatchMessagesUntil([&] { return showsAsPainted(component, file); });
}

// The first visible desktop window besides the test's own: a menu it opened, say. Null when
// there is none.
inline juce::Component* otherWindow(const juce::Component* own)
{
    auto& desktop = juce::Desktop::getInstance();
    for (int i = 0; i < desktop.getNumComponents(); ++i)
        if (auto* c = desktop.getComponent(i); c != own && c->isVisible())
            return c;
    return nullptr;
}

// The test run hands its virtual display over in VENTREX_TEST_DISPLAY: the program's windows go
// there. Without one the program has no display, and the tests that need one skip themselves.
inline void useTheTestRunsDisplay()
{
    if (const auto* display = std::getenv("VENTREX_TEST_DISPLAY"); display != nullptr && *display != 0)
    {
        setenv("DISPLAY", display, 1);
        XInitThreads();
        ignoreXErrors();
    }
    else
    {
        unsetenv("DISPLAY");
    }
}

// The main function of a test program that opens windows.
inline int runTests(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    useTheTestRunsDisplay();
    const juce::ScopedJuceInitialiser_GUI juce;
    return RUN_ALL_TESTS();
}
} // namespace virtualDisplay
