#include "SelectorButton.h"

#include "PluginProcessor.h"

SelectorButton::SelectorButton(PluginProcessor& processor)
    : juce::ImageButton(juce::String()), helpTextListener(processor)
{
    addActionListener(&helpTextListener);
    setClickingTogglesState(false);
    setMouseCursor(juce::MouseCursor::PointingHandCursor);
}

SelectorButton::~SelectorButton()
{
    removeActionListener(&helpTextListener);
}

void SelectorButton::mouseEnter(const juce::MouseEvent&)
{
    sendActionMessage(getHelpText());
}

void SelectorButton::mouseExit(const juce::MouseEvent&)
{
    sendActionMessage({});
}
