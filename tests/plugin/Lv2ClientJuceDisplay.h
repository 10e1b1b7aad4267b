#pragma once

// The plug-in's own connection to the display (JUCE's), looked into as a test needs it. Message
// thread only, once the plug-in's window is open.
namespace Lv2ClientJuceDisplay
{
// Whether the connection has data that nothing has read yet, waiting up to the given time.
bool hasUnreadData(int waitMilliseconds);
// A round trip of JUCE's kind on the connection (a request and its reply), which reads in what
// arrived before the reply: afterwards, how many events Xlib holds that JUCE has not handled.
int roundTrip();
} // namespace Lv2ClientJuceDisplay
