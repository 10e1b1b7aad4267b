#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// A mouse event on a component as the desktop would deliver it, for tests that call a
// component's mouse handlers directly. It counts as a drag once it is away from where the
// button went down.
inline juce::MouseEvent syntheticMouseEvent(juce::Component& component, juce::Point<float> position,
                                            juce::Point<float> mouseDownPosition,
                                            juce::ModifierKeys modifiers, int numberOfClicks = 1)
{
    const auto now = juce::Time::getCurrentTime();
    return {juce::Desktop::getInstance().getMainMouseSource(),
            position,
            modifiers,
            juce::MouseInputSource::defaultPressure,
            juce::MouseInputSource::defaultOrientation,
            juce::MouseInputSource::defaultRotation,
            juce::MouseInputSource::defaultTiltX,
            juce::MouseInputSource::defaultTiltY,
            &component,
            &component,
            now,
            mouseDownPosition,
            now,
            numberOfClicks,
            position != mouseDownPosition};
}

// A single-click event whose button went down where the event is: a press, a release in place,
// or a move or hover that is no drag.
inline juce::MouseEvent
syntheticMouseEvent(juce::Component& component, juce::Point<float> position,
                    juce::ModifierKeys modifiers = juce::ModifierKeys::leftButtonModifier)
{
    return syntheticMouseEvent(component, position, position, modifiers);
}
