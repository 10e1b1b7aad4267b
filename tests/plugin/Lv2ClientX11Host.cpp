/*
 * Plays an X11 host for the plug-in's UI: a top-level window that is the UI's parent, with a
 * hidden input-only child that receives the keys when the host takes focus when asked. A resize
 * request from the UI only records a size and marks a layout as pending. Each handleEvents call
 * drains the connection's events, answers WM_TAKE_FOCUS, records key presses, and then lays out
 * the children once. The host's allocation only ever grows, so the top-level never shrinks, while
 * each UI window is fitted within its own size hints and centred. All Xlib state sits behind the
 * Connection pointer, opened by the constructor and closed by the destructor.
 */
#include "Lv2ClientX11Host.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <stdexcept>
#include <thread>
#include <vector>

struct Lv2ClientX11Host::Connection
{
    Display* display = nullptr;
    Window topLevel = 0;
    Window focusWindow = 0;
    // Where the host's keys arrive: the focus window, or the top-level itself without one.
    Window keyboardWindow = 0;
    // Interned once here; handleEvents compares every ClientMessage against these two atoms.
    Atom protocols = 0;
    Atom takeFocus = 0;
};

Lv2ClientX11Host::Lv2ClientX11Host(FocusHandOver handOver) : x(std::make_unique<Connection>())
{
    x->display = XOpenDisplay(nullptr);
    if (x->display == nullptr)
        throw std::runtime_error("no display");
    auto* display = x->display;
    const auto root = DefaultRootWindow(display);

    x->topLevel = XCreateSimpleWindow(display, root, 50, 50, static_cast<unsigned>(allocation.getWidth()),
                                      static_cast<unsigned>(allocation.getHeight()), 0, 0, 0x303030);
    // StructureNotifyMask brings the MapNotify that show() waits for; KeyPressMask catches keys
    // when the top-level itself is the keyboard window.
    XSelectInput(display, x->topLevel, StructureNotifyMask | KeyPressMask);
    x->protocols = XInternAtom(display, "WM_PROTOCOLS", False);
    x->takeFocus = XInternAtom(display, "WM_TAKE_FOCUS", False);
    std::vector<Atom> protocols{XInternAtom(display, "WM_DELETE_WINDOW", False)};
    // WM_TAKE_FOCUS is offered only to this kind of host; the window manager's message then
    // reaches handleEvents, which moves the focus to focusWindow.
    if (handOver == FocusHandOver::takesFocusWhenAsked)
        protocols.push_back(x->takeFocus);
    XSetWMProtocols(display, x->topLevel, protocols.data(), static_cast<int>(protocols.size()));

    // GTK's focus window: out of sight, where the keys of the host's window arrive.
    XSetWindowAttributes attributes{};
    attributes.event_mask = KeyPressMask | FocusChangeMask;
    // A 1x1 InputOnly window at (-1,-1) draws nothing, but it can still hold the focus and receive
    // key events.
    x->focusWindow = XCreateWindow(display, x->topLevel, -1, -1, 1, 1, 0, 0, InputOnly, CopyFromParent,
                                   CWEventMask, &attributes);
    XMapWindow(display, x->focusWindow);
    x->keyboardWindow = handOver == FocusHandOver::takesFocusWhenAsked ? x->focusWindow : x->topLevel;
    show();
}

void Lv2ClientX11Host::hide()
{
    XUnmapWindow(x->display, x->topLevel);
    // XSync makes the server apply the unmap before the test goes on.
    XSync(x->display, False);
}

void Lv2ClientX11Host::show()
{
    auto* display = x->display;
    XMapWindow(display, x->topLevel);
    // Mapped, the window is given the keyboard, as a window manager and GTK would.
    for (XEvent event; !XCheckTypedWindowEvent(display, x->topLevel, MapNotify, &event);)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    XSetInputFocus(display, x->keyboardWindow, RevertToParent, CurrentTime);
    XSync(display, False);
}

Lv2ClientX11Host::~Lv2ClientX11Host()
{
    // Destroying the top-level also destroys every window still inside it.
    XDestroyWindow(x->display, x->topLevel);
    XCloseDisplay(x->display);
}

void* Lv2ClientX11Host::parent() const
{
    return reinterpret_cast<void*>(x->topLevel);
}

int Lv2ClientX11Host::uiAskedForSize(LV2UI_Feature_Handle handle, int width, int height)
{
    // The feature handle is cast back to the host it was given for.
    auto& host = *static_cast<Lv2ClientX11Host*>(handle);
    host.askedFor = {width, height};
    // Laid out in the host's own time, as GTK does after a widget asks to be resized.
    host.layoutPending = true;
    // Zero tells the UI that the request was accepted.
    return 0;
}

void Lv2ClientX11Host::handleEvents()
{
    auto* display = x->display;
    // XPending flushes the output and reads what has arrived, so the loop drains every queued
    // event before the layout is done.
    while (XPending(display) > 0)
    {
        XEvent event;
        XNextEvent(display, &event);
        // For WM_TAKE_FOCUS, l[0] carries the protocol atom and l[1] the timestamp, which is
        // passed on so the server can order the focus change.
        if (event.type == ClientMessage && event.xclient.message_type == x->protocols &&
            static_cast<Atom>(event.xclient.data.l[0]) == x->takeFocus)
            XSetInputFocus(display, x->focusWindow, RevertToParent,
                           static_cast<Time>(event.xclient.data.l[1]));
        else if (event.type == KeyPress)
            receivedKeys.emplace_back(XKeysymToString(XLookupKeysym(&event.xkey, 0)));
    }
    // Layout runs at most once per turn, so several resize requests in one turn collapse into a
    // single layout.
    if (layoutPending)
        layOut();
    XFlush(display);
}

void Lv2ClientX11Host::layOut()
{
    // Cleared first, so a resize request that arrives during this layout is handled on the next
    // turn.
    layoutPending = false;
    auto* display = x->display;
    Window root = 0, parentWindow = 0, *children = nullptr;
    unsigned int count = 0;
    // The child list is copied before XFree, so the loop does not depend on Xlib's buffer.
    XQueryTree(display, x->topLevel, &root, &parentWindow, &children, &count);
    std::vector<Window> uiWindows(children, children + count);
    if (children != nullptr)
        XFree(children);

    for (const auto window : uiWindows)
    {
        if (window == x->focusWindow)
            continue;
        XSizeHints hints{};
        long supplied = 0;
        // The hints start zeroed, so if this call fails no flags are set and askedFor is used as
        // the smallest size.
        XGetWMNormalHints(display, window, &hints, &supplied);

        // GTK: at least the UI's smallest size, never smaller than before.
        const auto smallest = (hints.flags & PMinSize) != 0
                                  ? juce::Rectangle<int>(hints.min_width, hints.min_height)
                                  : askedFor;
        // Only grows: with the allocation 1040 wide and a smallest width of 740, it stays 1040.
        allocation.setSize(juce::jmax(allocation.getWidth(), smallest.getWidth()),
                           juce::jmax(allocation.getHeight(), smallest.getHeight()));
        XResizeWindow(display, x->topLevel, static_cast<unsigned>(allocation.getWidth()),
                      static_cast<unsigned>(allocation.getHeight()));

        // suil: the UI's window at the host's size within its hints, centred.
        auto width = allocation.getWidth();
        auto height = allocation.getHeight();
        // Max is applied before min, so min wins if the two conflict. With an allocation 1040 wide
        // and max_width 740, the width becomes 740 and x becomes (1040-740)/2 = 150.
        if ((hints.flags & PMaxSize) != 0)
        {
            width = juce::jmin(width, hints.max_width);
            height = juce::jmin(height, hints.max_height);
        }
        if ((hints.flags & PMinSize) != 0)
        {
            width = juce::jmax(width, hints.min_width);
            height = juce::jmax(height, hints.min_height);
        }
        XMoveResizeWindow(display, window, (allocation.getWidth() - width) / 2,
                          (allocation.getHeight() - height) / 2, static_cast<unsigned>(width),
                          static_cast<unsigned>(height));
    }
}

bool Lv2ClientX11Host::hasKeyboardFocus() const
{
    Window focus = 0;
    int revertTo = 0;
    XGetInputFocus(x->display, &focus, &revertTo);
    // Only keyboardWindow counts. For a host that takes focus when asked, focus on the top-level
    // itself gives false.
    return focus == x->keyboardWindow;
}

juce::Rectangle<int> Lv2ClientX11Host::boundsOf(unsigned long window) const
{
    Window root = 0;
    int windowX = 0, windowY = 0;
    unsigned int width = 0, height = 0, border = 0, depth = 0;
    // XGetGeometry returns 0 on failure, which gives an empty rectangle; x and y are relative to
    // the window's parent.
    if (XGetGeometry(x->display, window, &root, &windowX, &windowY, &width, &height, &border, &depth) == 0)
        return {};
    return {windowX, windowY, static_cast<int>(width), static_cast<int>(height)};
}

juce::Point<int> Lv2ClientX11Host::screenPosition(unsigned long window, juce::Point<int> point) const
{
    int screenX = 0, screenY = 0;
    Window child = 0;
    // Converts a point in the window into root-window (screen) coordinates.
    XTranslateCoordinates(x->display, window, DefaultRootWindow(x->display), point.x, point.y, &screenX,
                          &screenY, &child);
    return {screenX, screenY};
}
