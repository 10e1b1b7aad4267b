/*
 * Gives a switch's accessibility a toggle-button role, two actions and a read-only "On"/"Off"
 * text. State, title and help are read from the button each time they are asked for, so they
 * follow it without any notice.
 */
#include "QVSwitchAccessibilityHandler.h"

namespace
{
// The switch's state as a client reads it; the client changes it through the actions only.
class StateText final : public juce::AccessibilityTextValueInterface
{
public:
    explicit StateText(const juce::Button& switchToRead) : button(switchToRead) {}

    bool isReadOnly() const override { return true; }
    juce::String getCurrentValueAsString() const override { return button.getToggleState() ? "On" : "Off"; }
    // Ignored, as isReadOnly reports; a client changes the state through the press or toggle
    // action instead.
    void setValueAsString(const juce::String&) override {}

private:
    const juce::Button& button;
};
} // namespace

QVSwitchAccessibilityHandler::QVSwitchAccessibilityHandler(juce::Button& switchToShow,
                                                           std::function<void()> toggle)
    : juce::AccessibilityHandler(switchToShow, juce::AccessibilityRole::toggleButton,
                                 juce::AccessibilityActions()
                                     .addAction(juce::AccessibilityActionType::press,
                                                [&switchToShow] { switchToShow.triggerClick(); })
                                     .addAction(juce::AccessibilityActionType::toggle, std::move(toggle)),
                                 Interfaces{std::make_unique<StateText>(switchToShow)}),
      button(switchToShow)
{
}

juce::AccessibleState QVSwitchAccessibilityHandler::getCurrentState() const
{
    // Always checkable; marked checked only while the toggle state is on.
    const auto state = juce::AccessibilityHandler::getCurrentState().withCheckable();
    return button.getToggleState() ? state.withChecked() : state;
}

juce::String QVSwitchAccessibilityHandler::getTitle() const
{
    const auto title = juce::AccessibilityHandler::getTitle();
    // Falls back to the button's text when no title has been set.
    return title.isNotEmpty() ? title : button.getButtonText();
}

juce::String QVSwitchAccessibilityHandler::getHelp() const
{
    return button.getTooltip();
}
