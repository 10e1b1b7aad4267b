#pragma once

#include "QVXcbLibrary.h"

#include <juce_gui_basics/juce_gui_basics.h>

// The X11 window that shows a component (its top-level's), as the X server has it: whether a
// host embeds it in a window of its own, where the keyboard focus is, and what it tells the
// host of its size. Message thread only. Without X11 (another system, no display, no XCB
// library, a component not on the desktop) there is no window, and nothing here does anything.
class QVX11Window
{
public:
    // Through the program's XCB library, loaded with the first window on a display.
    explicit QVX11Window(const juce::Component& component);
    QVX11Window(const juce::Component& component, const QVXcbLibrary& library);

    bool exists() const { return window != 0; }

    // Shown inside another program's window (a plug-in host's), not as a window of its own.
    bool isEmbedded() const;

    // The keyboard focus is on this window or inside it, or nowhere in particular (the
    // screen's root, or the pointer's window): keys would not reach the host that shows it.
    bool holdsKeyboardFocus() const;

    // Asks the host's top-level window to take the keyboard focus, as its window manager does
    // when the user activates it; a window that does not take part in that is given the focus.
    // A hidden one (minimised, unmapped) is left as it is. Nothing here can end in an X error
    // for the host's handler, whatever the host has done to its windows meanwhile.
    void giveKeyboardFocusToHost() const;

    // Tells the host the window's size (physical pixels) as its largest and natural size: the
    // window changes its size itself, through the host, which is not to stretch it.
    void tellHostTheSize(int width, int height) const;

private:
    void findWindow(const juce::Component& component, const QVXcbLibrary& library);

    unsigned long window = 0;
    const QVXcbLibrary::Functions* xcb = nullptr;
};
