#pragma once

// JUCE sets Xlib up for threads and keeps X errors from ending the process only inside a
// JUCEApplication. The validator is a host without one, so it does both itself, before
// JUCE or the plug-in open a display, as host applications do.
struct X11HostSetUp
{
    static void run();

    // The X errors seen so far; JUCE's own windows cause some on a display without a
    // window manager, so they are counted rather than fatal.
    static int errorCount();
};
