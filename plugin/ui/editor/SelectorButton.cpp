/*
 * Sets up an image button with empty help text and a pointing-hand cursor, whose clicks do not
 * toggle its state.
 */
#include "SelectorButton.h"

#include "PluginProcessor.h"

SelectorButton::SelectorButton(PluginProcessor& processor) : QVHoverHelp(processor, juce::String())
{
    setClickingTogglesState(false);
    setMouseCursor(juce::MouseCursor::PointingHandCursor);
}
