/*
 * Sets Xlib up for threads and installs an error handler that counts X errors instead of ending
 * the process.
 */
#include "X11HostSetUp.h"

#include <X11/Xlib.h>

#include <atomic>

namespace
{
std::atomic<int> errors{0};

int countError(Display*, XErrorEvent*)
{
    ++errors;
    return 0;
}
} // namespace

void X11HostSetUp::run()
{
    XInitThreads();
    XSetErrorHandler(countError);
}

int X11HostSetUp::errorCount()
{
    return errors.load();
}
