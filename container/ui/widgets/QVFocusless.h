#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// Makes a control that never takes the keyboard focus, not even when clicked: a plug-in's keys
// belong to its host (Return toggling a switch last clicked would steal the host's transport).
inline void makeFocusless(juce::Component& control)
{
    control.setWantsKeyboardFocus(false);
    control.setMouseClickGrabsKeyboardFocus(false);
}
