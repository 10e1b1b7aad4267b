// JUCE's own X11 access (its display connection, its lock and the Xlib it loaded): the
// window's requests must go on the connection JUCE uses for it, in order with JUCE's own.
#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1

#include "QVX11Window.h"

#if JUCE_LINUX || JUCE_BSD
#include <algorithm>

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

struct Family
{
    ::Window root = 0;
    ::Window parent = 0;
};

Family familyOf(::Display* connection, ::Window window)
{
    Family family;
    ::Window* children = nullptr;
    unsigned int count = 0;
    if (x11().xQueryTree(connection, window, &family.root, &family.parent, &children, &count) == 0)
        return {};
    if (children != nullptr)
        x11().xFree(children);
    return family;
}

// An atom the display knows, or None: a property or protocol it names cannot be set otherwise.
Atom knownAtom(::Display* connection, const char* name)
{
    return juce::XWindowSystemUtilities::Atoms::getIfExists(connection, name);
}

bool hasProperty(::Display* connection, ::Window window, const char* name)
{
    const auto property = knownAtom(connection, name);
    if (property == None)
        return false;
    const juce::XWindowSystemUtilities::GetXProperty value(connection, window, property, 0, 1, false,
                                                           AnyPropertyType);
    return value.success && value.actualType != None;
}

// A top-level window as a window manager has it: with one running, the client window it
// manages (WM_STATE), under its frame; without one, the window just below the root.
::Window topLevelOf(::Display* connection, ::Window window)
{
    auto topLevel = window;
    for (auto current = window; current != 0;)
    {
        if (hasProperty(connection, current, "WM_STATE"))
            return current;
        const auto family = familyOf(connection, current);
        if (family.parent == 0 || family.parent == family.root)
            break;
        current = topLevel = family.parent;
    }
    return topLevel;
}

bool takesPartInFocusHandOver(::Display* connection, ::Window window)
{
    const auto protocolsAtom = knownAtom(connection, "WM_PROTOCOLS");
    const auto takeFocus = knownAtom(connection, "WM_TAKE_FOCUS");
    if (protocolsAtom == None || takeFocus == None)
        return false;
    const juce::XWindowSystemUtilities::GetXProperty protocols(connection, window, protocolsAtom, 0, 16,
                                                               false, XA_ATOM);
    if (!protocols.success || protocols.actualFormat != 32)
        return false;
    const auto* listed = reinterpret_cast<const unsigned long*>(protocols.data);
    return std::find(listed, listed + protocols.numItems, takeFocus) != listed + protocols.numItems;
}
} // namespace

QVX11Window::QVX11Window(const juce::Component& component)
{
    if (display() == nullptr)
        return;
    if (auto* peer = component.getPeer())
        window = reinterpret_cast<unsigned long>(peer->getNativeHandle());
}

bool QVX11Window::isEmbedded() const
{
    auto* connection = display();
    if (!exists() || connection == nullptr)
        return false;
    const juce::XWindowSystemUtilities::ScopedXLock lock;
    const auto family = familyOf(connection, window);
    return family.parent != 0 && family.parent != family.root && !hasProperty(connection, window, "WM_STATE");
}

bool QVX11Window::holdsKeyboardFocus() const
{
    auto* connection = display();
    if (!exists() || connection == nullptr)
        return false;
    const juce::XWindowSystemUtilities::ScopedXLock lock;
    ::Window focus = 0;
    int revertTo = 0;
    x11().xGetInputFocus(connection, &focus, &revertTo);
    if (focus == None || focus == PointerRoot || focus == familyOf(connection, window).root)
        return true;
    return juce::XWindowSystem::getInstance()->isParentWindowOf(window, focus);
}

void QVX11Window::giveKeyboardFocusToHost() const
{
    auto* connection = display();
    if (!exists() || connection == nullptr)
        return;
    const juce::XWindowSystemUtilities::ScopedXLock lock;
    const auto family = familyOf(connection, window);
    if (family.parent == 0)
        return;
    const auto host = topLevelOf(connection, family.parent);

    if (takesPartInFocusHandOver(connection, host))
    {
        XEvent message{};
        message.xclient.type = ClientMessage;
        message.xclient.window = host;
        message.xclient.message_type = knownAtom(connection, "WM_PROTOCOLS");
        message.xclient.format = 32;
        message.xclient.data.l[0] = static_cast<long>(knownAtom(connection, "WM_TAKE_FOCUS"));
        message.xclient.data.l[1] = CurrentTime;
        x11().xSendEvent(connection, host, False, NoEventMask, &message);
    }
    else
    {
        x11().xSetInputFocus(connection, host, RevertToParent, CurrentTime);
    }
    x11().xFlush(connection);
}

void QVX11Window::tellHostTheSize(int width, int height) const
{
    auto* connection = display();
    if (!exists() || connection == nullptr || width <= 0 || height <= 0)
        return;
    const juce::XWindowSystemUtilities::ScopedXLock lock;
    XSizeHints hints{};
    // No smallest size: suil's GTK 2 wrapper (Ardour) would fix its request at it for good, and
    // its GTK 3 wrapper (jalv) takes the size the window last asked for when none is given.
    hints.flags = PMaxSize | PBaseSize;
    hints.max_width = hints.base_width = width;
    hints.max_height = hints.base_height = height;
    x11().xSetWMNormalHints(connection, window, &hints);
}

#else

QVX11Window::QVX11Window(const juce::Component&) {}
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
