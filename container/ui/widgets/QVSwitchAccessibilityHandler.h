#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

// What an accessibility client (a screen reader) sees of a two-state switch, as JUCE shows a
// toggle button: its role, whether it is on, "On" or "Off". Its press clicks the switch; its
// toggle runs the given action, through which the switch takes it for the user's own click.
class QVSwitchAccessibilityHandler final : public juce::AccessibilityHandler
{
public:
    QVSwitchAccessibilityHandler(juce::Button& switchToShow, std::function<void()> toggle);

    juce::AccessibleState getCurrentState() const override;
    juce::String getTitle() const override;
    juce::String getHelp() const override;

private:
    juce::Button& button;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(QVSwitchAccessibilityHandler)
};
