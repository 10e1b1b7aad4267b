#pragma once

#include <juce_core/juce_core.h>

#if JUCE_LINUX || JUCE_BSD
// Types only: the functions come from the libraries at run time.
#include <xcb/xcb.h>

// Xlib's display, as XGetXCBConnection takes it, without Xlib's macros.
struct _XDisplay;
#endif

// The XCB functions the editor's window uses on JUCE's Xlib connection, loaded at run time as
// JUCE loads Xlib itself: the plug-in has to load where no X11 library is installed (a render
// machine, a container), and only a window needs them. Message thread only.
class QVXcbLibrary
{
public:
    struct Functions
    {
#if JUCE_LINUX || JUCE_BSD
        xcb_connection_t* (*xGetXCBConnection)(_XDisplay*);
        decltype(&xcb_query_tree) xcbQueryTree;
        decltype(&xcb_query_tree_reply) xcbQueryTreeReply;
        decltype(&xcb_get_property) xcbGetProperty;
        decltype(&xcb_get_property_reply) xcbGetPropertyReply;
        decltype(&xcb_get_property_value) xcbGetPropertyValue;
        decltype(&xcb_get_property_value_length) xcbGetPropertyValueLength;
        decltype(&xcb_get_window_attributes) xcbGetWindowAttributes;
        decltype(&xcb_get_window_attributes_reply) xcbGetWindowAttributesReply;
        decltype(&xcb_get_input_focus) xcbGetInputFocus;
        decltype(&xcb_get_input_focus_reply) xcbGetInputFocusReply;
        decltype(&xcb_request_check) xcbRequestCheck;
        decltype(&xcb_send_event_checked) xcbSendEventChecked;
        decltype(&xcb_set_input_focus_checked) xcbSetInputFocusChecked;
#endif
    };

    // The program's, from libX11-xcb and libxcb, loaded at its first use and kept.
    static const QVXcbLibrary& instance();

    QVXcbLibrary(const juce::String& x11XcbName, const juce::String& xcbName);

    // Every one of the functions, or null where a library or any of them is missing.
    const Functions* functions() const
    {
        return available ? &found : nullptr;
    }

private:
    juce::DynamicLibrary x11Xcb, xcb;
    Functions found{};
    bool available = false;
};
