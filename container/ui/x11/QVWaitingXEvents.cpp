// JUCE's own X11 access (its display connection and the Xlib it loaded), and its event loop's
// hook for the display's file descriptor, which its VST3 wrapper uses the same way.
#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1

#include "QVWaitingXEvents.h"

#include <juce_gui_basics/juce_gui_basics.h>

#if JUCE_LINUX || JUCE_BSD
#include <juce_events/native/juce_linux_EventLoopInternal.h>

void QVWaitingXEvents::dispatch()
{
    auto* windowSystem = juce::XWindowSystem::getInstanceWithoutCreating();
    auto* display = windowSystem != nullptr ? windowSystem->getDisplay() : nullptr;
    if (display == nullptr)
        return;

    auto& x11 = *juce::X11Symbols::getInstance();
    int connection = -1;
    {
        const juce::XWindowSystemUtilities::ScopedXLock lock;
        // Only what Xlib holds already: no request, no read from the connection.
        if (x11.xEventsQueued(display, QueuedAlready) == 0)
            return;
        connection = x11.xConnectionNumber(display);
    }
    // JUCE's own handler for the display: it handles every event Xlib holds, then reads on.
    juce::LinuxEventLoopInternal::invokeEventLoopCallbackForFd(connection);
}

#else

void QVWaitingXEvents::dispatch() {}

#endif
