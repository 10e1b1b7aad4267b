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

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(QVButtonWidget)
};
