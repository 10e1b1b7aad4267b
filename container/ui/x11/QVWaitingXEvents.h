#pragma once

// Delivers the X events that Xlib has already read from the display but JUCE 7.0.5's event loop
// has not handled.
//
// JUCE's loop handles the display's events when its connection has unread data. A reply that
// JUCE waits for (an open menu asks for the pointer's position many times a second) brings along
// whatever events came before it, into Xlib's queue, and leaves the connection empty: those
// events then wait for the next one. Users saw a Return pressed in an open menu do nothing until
// the mouse moved, a closed menu stay painted over the window, stale pixels behind message boxes.
//
// Call from a timer that runs anyway: it costs a look at Xlib's queue when nothing waits.
namespace QVWaitingXEvents
{
// Message thread only. Does nothing without an X display.
void dispatch();
} // namespace QVWaitingXEvents
