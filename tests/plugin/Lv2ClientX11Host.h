#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <lv2/ui/ui.h>

#include <string>
#include <vector>

// A host's window for the plug-in's X11 UI, on a connection of its own to the display, made as
// a GTK host such as jalv makes it through suil:
// - a top-level window whose keyboard focus sits on a small window inside it (GTK's), which
//   takes the focus back when asked (WM_TAKE_FOCUS) and receives the host's keys; or, as a
//   plain Xlib program's, a top-level window that takes part in nothing of that and receives
//   the keys itself;
// - when the UI asks for a size (ui:resize), the window grows to at least the smallest size the
//   UI's window gives in its size hints, or else the size asked for, but never shrinks of its
//   own (GTK);
// - it then makes the UI's window its own size within the hints' limits, and centres it (suil).
// handleEvents() is its main loop's turn: events and the layout the UI's requests call for.
// It leaves X errors to Xlib's handler set in the program.
class Lv2ClientX11Host
{
public:
    // Whether the top-level window takes the focus back when asked (WM_TAKE_FOCUS), as GTK's
    // does, or only takes it when given, as a plain Xlib program's does.
    enum class FocusHandOver
    {
        takesFocusWhenAsked,
        isGivenFocus
    };

    explicit Lv2ClientX11Host(FocusHandOver handOver = FocusHandOver::takesFocusWhenAsked);
    ~Lv2ClientX11Host();

    Lv2ClientX11Host(const Lv2ClientX11Host&) = delete;
    Lv2ClientX11Host& operator=(const Lv2ClientX11Host&) = delete;

    // The window the UI puts its own into (ui:parent), and the host's ui:resize.
    void* parent() const;
    const LV2UI_Resize* resizeFeature() const { return &resize; }

    void handleEvents();

    // Unmaps the top-level window, as a host hides or minimises it, and maps it again.
    void hide();
    void show();

    // Whether the host's window has the keyboard focus, and the keys it received (X key names).
    bool hasKeyboardFocus() const;
    const std::vector<std::string>& keys() const { return receivedKeys; }

    // The host's area for the UI, and the UI's window in it (by its X window id).
    juce::Rectangle<int> area() const { return allocation; }
    juce::Rectangle<int> boundsOf(unsigned long window) const;
    // Where a point of the UI's window lies on the screen.
    juce::Point<int> screenPosition(unsigned long window, juce::Point<int> point) const;

private:
    static int uiAskedForSize(LV2UI_Feature_Handle handle, int width, int height);
    void layOut();

    struct Connection;
    std::unique_ptr<Connection> x;
    LV2UI_Resize resize{this, uiAskedForSize};
    juce::Rectangle<int> allocation{0, 0, 200, 100};
    juce::Rectangle<int> askedFor;
    bool layoutPending = false;
    std::vector<std::string> receivedKeys;
};
