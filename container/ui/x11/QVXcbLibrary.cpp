/*
 * Loads libX11-xcb and libxcb at run time and looks up each XCB function the window code calls,
 * filling a Functions table. The table is handed out only when both libraries opened and every
 * lookup succeeded. instance() builds one shared copy on its first call, while the constructor can
 * load libraries of other names.
 */
#include "QVXcbLibrary.h"

#if JUCE_LINUX || JUCE_BSD
// After JUCE, whose names Xlib's macros would clash with. For the declaration only.
#include <X11/Xlib-xcb.h>

#include <type_traits>

// The table spells out XGetXCBConnection's type with _XDisplay to keep Xlib's header out of it;
// this stops the build if it ever differs from Xlib's own declaration.
static_assert(
    std::is_same_v<decltype(&XGetXCBConnection), decltype(QVXcbLibrary::Functions::xGetXCBConnection)>);

namespace
{
template <typename Function> bool lookUp(juce::DynamicLibrary& library, Function& function, const char* name)
{
    // A symbol the library lacks comes back null, so the lookup reports false.
    function = reinterpret_cast<Function>(library.getFunction(name));
    return function != nullptr;
}
} // namespace

QVXcbLibrary::QVXcbLibrary(const juce::String& x11XcbName, const juce::String& xcbName)
{
    Functions f{};
    // The && chain stops at the first library that fails to open or the first symbol not found,
    // leaving available false.
    available = x11Xcb.open(x11XcbName) && xcb.open(xcbName) &&
                lookUp(x11Xcb, f.xGetXCBConnection, "XGetXCBConnection") &&
                lookUp(xcb, f.xcbQueryTree, "xcb_query_tree") &&
                lookUp(xcb, f.xcbQueryTreeReply, "xcb_query_tree_reply") &&
                lookUp(xcb, f.xcbGetProperty, "xcb_get_property") &&
                lookUp(xcb, f.xcbGetPropertyReply, "xcb_get_property_reply") &&
                lookUp(xcb, f.xcbGetPropertyValue, "xcb_get_property_value") &&
                lookUp(xcb, f.xcbGetPropertyValueLength, "xcb_get_property_value_length") &&
                lookUp(xcb, f.xcbGetWindowAttributes, "xcb_get_window_attributes") &&
                lookUp(xcb, f.xcbGetWindowAttributesReply, "xcb_get_window_attributes_reply") &&
                lookUp(xcb, f.xcbGetInputFocus, "xcb_get_input_focus") &&
                lookUp(xcb, f.xcbGetInputFocusReply, "xcb_get_input_focus_reply") &&
                lookUp(xcb, f.xcbRequestCheck, "xcb_request_check") &&
                lookUp(xcb, f.xcbSendEventChecked, "xcb_send_event_checked") &&
                lookUp(xcb, f.xcbSetInputFocusChecked, "xcb_set_input_focus_checked");
    if (available)
    {
        // Copied only on full success, so functions() never hands out a partly filled table.
        found = f;
        return;
    }
    x11Xcb.close();
    xcb.close();
}

#else

QVXcbLibrary::QVXcbLibrary(const juce::String&, const juce::String&) {}

#endif

const QVXcbLibrary& QVXcbLibrary::instance()
{
    // A function-local static, built once on the first call and kept for the program's life.
    static const QVXcbLibrary program("libX11-xcb.so.1", "libxcb.so.1");
    return program;
}
