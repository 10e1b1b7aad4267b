// JUCE's own X11 access: its display connection and lock.
#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1

#include "Lv2ClientJuceDisplay.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <poll.h>

#include <stdexcept>

namespace
{
::Display* display()
{
    // getInstanceWithoutCreating returns null until JUCE has made its window system, so a call
    // made before that throws instead of returning a null Display.
    if (auto* windowSystem = juce::XWindowSystem::getInstanceWithoutCreating())
        if (auto* connection = windowSystem->getDisplay())
            return connection;
    throw std::logic_error("JUCE has no display connection");
}
} // namespace

bool Lv2ClientJuceDisplay::hasUnreadData(int waitMilliseconds)
{
    // Polls the socket, so bytes already read into Xlib's queue do not count.
    pollfd connection{ConnectionNumber(display()), POLLIN, 0};
    return poll(&connection, 1, waitMilliseconds) == 1;
}

int Lv2ClientJuceDisplay::roundTrip()
{
    // Holds JUCE's lock so that these calls do not interleave with JUCE's own.
    const juce::XWindowSystemUtilities::ScopedXLock lock;
    XSync(display(), False);
    // QueuedAlready counts without reading or flushing anything more.
    return XEventsQueued(display(), QueuedAlready);
}
