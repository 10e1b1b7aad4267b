#pragma once

#include "QVHoverHelp.h"

// Base of every two-state switch: a toggle button without text (a click toggles it) that sends
// its help text to a listener while the mouse is over it; hovering leaves its over state and
// its state-change hook alone. A derived switch sets its help text, attaches itself to its
// parameter and paints its own picture by toggle state.
class QVButtonWidget : public QVHoverHelp<juce::ToggleButton>
{
public:
    explicit QVButtonWidget(juce::ActionListener& listener);

    // True once the user's own click (the mouse, or a press or toggle through accessibility) has
    // changed the toggle state, until the click is handled; false while the switch follows its
    // parameter (automation, a preset, a restored state), and false for the press and release
    // states a click changes first, whose messages carry the state from before the click.
    bool isBeingEditedByUser() const { return userClick && getToggleState() != stateBeforeClick; }

    // What accessibility clients see and do: public, so that what they do can be tried without
    // a window.
    std::unique_ptr<juce::AccessibilityHandler> createAccessibilityHandler() override;

protected:
    void mouseUp(const juce::MouseEvent& event) override;
    void handleCommandMessage(int commandId) override;

private:
    template <typename Handling> void asUserClick(Handling&& handling);

    bool userClick = false;
    bool stateBeforeClick = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(QVButtonWidget)
};
