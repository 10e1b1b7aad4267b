#pragma once

#include <X11/Xlib.h>

// JUCE leaves X errors to the host that loads a plug-in, as hosts handle them. A bare virtual
// display without a window manager lacks atoms a window manager would create, and Xlib's own
// handler ends the program on the first error about them, so a program that opens windows
// there handles them as a host does: it carries on. Free of GoogleTest, for programs without it.
inline void ignoreXErrors()
{
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
}

// While it lives, Xlib's own handler decides, as in a host that sets none: the first X error
// ends the program. Errors are ignored again afterwards.
class XlibsOwnErrorHandler
{
public:
    XlibsOwnErrorHandler() { XSetErrorHandler(nullptr); }
    ~XlibsOwnErrorHandler() { ignoreXErrors(); }

    XlibsOwnErrorHandler(const XlibsOwnErrorHandler&) = delete;
    XlibsOwnErrorHandler& operator=(const XlibsOwnErrorHandler&) = delete;
};
