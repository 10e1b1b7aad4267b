// JUCE's own X11 access (its display connection, its lock and the Xlib it loaded): the
// window's requests must go on the connection JUCE uses for it, in order with JUCE's own.
#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1

#include "QVX11Window.h"

#if JUCE_LINUX || JUCE_BSD
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>

namespace
{
::Display* display()
{
    if (auto* windowSystem = juce::XWindowSystem::getInstanceWithoutCreating())
        return windowSystem->getDisplay();
    return nullptr;
}

juce::X11Symbols& x11()
{
    return *juce::X11Symbols::getInstance();
}

// JUCE's display connection under its lock, as Xlib has it (atoms, the window's own hints) and
// as XCB has it (everything asked of or done to a window), with the XCB functions for it. Empty
// without a display.
class LockedConnection
{
public:
    explicit LockedConnection(const QVXcbLibrary::Functions& functions) : xlib(display()), lib(functions)
    {
        if (xlib == nullptr)
            return;
        lock.emplace();
        xcb = lib.xGetXCBConnection(xlib);
    }

    explicit operator bool() const { return xlib != nullptr; }

    ::Display* const xlib;
    const QVXcbLibrary::Functions& lib;
    xcb_connection_t* xcb = nullptr;

private:
    std::optional<juce::XWindowSystemUtilities::ScopedXLock> lock;
};

// The windows of the host may go at any moment (hidden, closed) and JUCE leaves X errors to the
// host's handler, which may end the program on one. So everything asked about or done to a window
// goes through XCB on JUCE's own connection, with replies and checked requests: their errors come
// back here and are dropped, never reaching the host's handler.
struct FreeWithStdFree
{
    void operator()(void* memory) const { std::free(memory); }
};
template <typename Reply> using Owned = std::unique_ptr<Reply, FreeWithStdFree>;

template <typename Reply, typename Cookie>
Owned<Reply> reply(const LockedConnection& connection, Cookie cookie,
                   Reply* (*receive)(xcb_connection_t*, Cookie, xcb_generic_error_t**))
{
    xcb_generic_error_t* error = nullptr;
    Owned<Reply> answer(receive(connection.xcb, cookie, &error));
    const Owned<xcb_generic_error_t> dropped(error);
    return answer;
}

// Sends a request and waits for it to be done, dropping its error if any.
void request(const LockedConnection& connection, xcb_void_cookie_t cookie)
{
    const Owned<xcb_generic_error_t> dropped(connection.lib.xcbRequestCheck(connection.xcb, cookie));
}

struct Family
{
    xcb_window_t root = XCB_NONE;
    xcb_window_t parent = XCB_NONE;
};

Family familyOf(const LockedConnection& connection, xcb_window_t window)
{
    const auto tree = reply(connection, connection.lib.xcbQueryTree(connection.xcb, window),
                            connection.lib.xcbQueryTreeReply);
    if (tree == nullptr)
        return {};
    return {tree->root, tree->parent};
}

// An atom the display knows, or None: a property or protocol it names cannot be set otherwise.
xcb_atom_t knownAtom(const LockedConnection& connection, const char* name)
{
    return static_cast<xcb_atom_t>(juce::XWindowSystemUtilities::Atoms::getIfExists(connection.xlib, name));
}

Owned<xcb_get_property_reply_t> property(const LockedConnection& connection, xcb_window_t window,
                                         xcb_atom_t name, xcb_atom_t type, uint32_t length)
{
    return reply(connection, connection.lib.xcbGetProperty(connection.xcb, 0, window, name, type, 0, length),
                 connection.lib.xcbGetPropertyReply);
}

bool hasProperty(const LockedConnection& connection, xcb_window_t window, const char* atomName)
{
    const auto name = knownAtom(connection, atomName);
    if (name == XCB_NONE)
        return false;
    const auto value = property(connection, window, name, XCB_GET_PROPERTY_TYPE_ANY, 1);
    return value != nullptr && value->type != XCB_NONE;
}

bool isViewable(const LockedConnection& connection, xcb_window_t window)
{
    const auto attributes = reply(connection, connection.lib.xcbGetWindowAttributes(connection.xcb, window),
                                  connection.lib.xcbGetWindowAttributesReply);
    return attributes != nullptr && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
}

// A top-level window as a window manager has it: with one running, the client window it
// manages (WM_STATE), under its frame; without one, the window just below the root.
xcb_window_t topLevelOf(const LockedConnection& connection, xcb_window_t window)
{
    auto topLevel = window;
    for (auto current = window; current != XCB_NONE;)
    {
        if (hasProperty(connection, current, "WM_STATE"))
            return current;
        const auto family = familyOf(connection, current);
        if (family.parent == XCB_NONE || family.parent == family.root)
            break;
        current = topLevel = family.parent;
    }
    return topLevel;
}

bool takesPartInFocusHandOver(const LockedConnection& connection, xcb_window_t window)
{
    const auto protocolsAtom = knownAtom(connection, "WM_PROTOCOLS");
    const auto takeFocus = knownAtom(connection, "WM_TAKE_FOCUS");
    if (protocolsAtom == XCB_NONE || takeFocus == XCB_NONE)
        return false;
    const auto protocols = property(connection, window, protocolsAtom, XCB_ATOM_ATOM, 16);
    if (protocols == nullptr || protocols->format != 32)
        return false;
    const auto* listed = static_cast<const xcb_atom_t*>(connection.lib.xcbGetPropertyValue(protocols.get()));
    const auto count =
        connection.lib.xcbGetPropertyValueLength(protocols.get()) / static_cast<int>(sizeof(xcb_atom_t));
    return std::find(listed, listed + count, takeFocus) != listed + count;
}

// Whether a window is the given one or lies inside it.
bool isWithin(const LockedConnection& connection, xcb_window_t window, xcb_window_t ancestor)
{
    for (auto current = window; current != XCB_NONE;)
    {
        if (current == ancestor)
            return true;
        const auto family = familyOf(connection, current);
        if (family.parent == family.root)
            return false;
        current = family.parent;
    }
    return false;
}
} // namespace

QVX11Window::QVX11Window(const juce::Component& component)
{
    // Nothing loads the library without a display.
    if (display() != nullptr)
        findWindow(component, QVXcbLibrary::instance());
}

QVX11Window::QVX11Window(const juce::Component& component, const QVXcbLibrary& library)
{
    if (display() != nullptr)
        findWindow(component, library);
}

void QVX11Window::findWindow(const juce::Component& component, const QVXcbLibrary& library)
{
    xcb = library.functions();
    auto* peer = component.getPeer();
    if (xcb != nullptr && peer != nullptr)
        window = reinterpret_cast<unsigned long>(peer->getNativeHandle());
}

bool QVX11Window::isEmbedded() const
{
    if (!exists())
        return false;
    const LockedConnection connection(*xcb);
    if (!connection)
        return false;
    const auto own = static_cast<xcb_window_t>(window);
    const auto family = familyOf(connection, own);
    return family.parent != XCB_NONE && family.parent != family.root &&
           !hasProperty(connection, own, "WM_STATE");
}

bool QVX11Window::holdsKeyboardFocus() const
{
    if (!exists())
        return false;
    const LockedConnection connection(*xcb);
    if (!connection)
        return false;
    const auto focus = reply(connection, connection.lib.xcbGetInputFocus(connection.xcb),
                             connection.lib.xcbGetInputFocusReply);
    if (focus == nullptr)
        return false;
    const auto own = static_cast<xcb_window_t>(window);
    if (focus->focus == XCB_NONE || focus->focus == XCB_INPUT_FOCUS_POINTER_ROOT ||
        focus->focus == familyOf(connection, own).root)
        return true;
    return isWithin(connection, focus->focus, own);
}

void QVX11Window::giveKeyboardFocusToHost() const
{
    if (!exists())
        return;
    const LockedConnection connection(*xcb);
    if (!connection)
        return;
    const auto family = familyOf(connection, static_cast<xcb_window_t>(window));
    if (family.parent == XCB_NONE)
        return;
    const auto host = topLevelOf(connection, family.parent);
    // A hidden window cannot have the focus, nor take it when asked.
    if (!isViewable(connection, host))
        return;

    if (takesPartInFocusHandOver(connection, host))
    {
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.window = host;
        message.type = knownAtom(connection, "WM_PROTOCOLS");
        message.format = 32;
        message.data.data32[0] = knownAtom(connection, "WM_TAKE_FOCUS");
        message.data.data32[1] = XCB_CURRENT_TIME;
        request(connection,
                connection.lib.xcbSendEventChecked(connection.xcb, 0, host, XCB_EVENT_MASK_NO_EVENT,
                                                   reinterpret_cast<const char*>(&message)));
    }
    else
    {
        request(connection, connection.lib.xcbSetInputFocusChecked(connection.xcb, XCB_INPUT_FOCUS_PARENT,
                                                                   host, XCB_CURRENT_TIME));
    }
}

void QVX11Window::tellHostTheSize(int width, int height) const
{
    if (!exists() || width <= 0 || height <= 0)
        return;
    const LockedConnection connection(*xcb);
    if (!connection)
        return;
    XSizeHints hints{};
    // No smallest size: suil's GTK 2 wrapper (Ardour) would fix its request at it for good, and
    // its GTK 3 wrapper (jalv) takes the size the window last asked for when none is given.
    hints.flags = PMaxSize | PBaseSize;
    hints.max_width = hints.base_width = width;
    hints.max_height = hints.base_height = height;
    x11().xSetWMNormalHints(connection.xlib, window, &hints);
}

#else

QVX11Window::QVX11Window(const juce::Component&) {}
QVX11Window::QVX11Window(const juce::Component&, const QVXcbLibrary&) {}
bool QVX11Window::isEmbedded() const
{
    return false;
}
bool QVX11Window::holdsKeyboardFocus() const
{
    return false;
}
void QVX11Window::giveKeyboardFocusToHost() const {}
void QVX11Window::tellHostTheSize(int, int) const {}

#endif
