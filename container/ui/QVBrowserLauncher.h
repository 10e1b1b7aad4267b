#pragma once

#include <juce_core/juce_core.h>

#include <functional>

// Opens a web page with the desktop's opener (xdg-open, or else a browser found on the PATH)
// and tells whether one took it. The shell that JUCE's own launch starts is never reaped, and
// stays in the host as a zombie for as long as the host runs; the shell started here is
// reaped, and the opener runs in a job of its own that the system reaps. Message thread only.
class QVBrowserLauncher
{
public:
    // Runs later, on the message thread: false when no opener could be started or every one
    // failed; true when one took the page, or is still at it after a while (a browser that
    // runs in the foreground of its opener).
    using Outcome = std::function<void(bool opened)>;

    static void launch(const juce::URL& page, Outcome onOutcome);
};
