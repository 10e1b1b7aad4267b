#pragma once

#include "QVFocusless.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <utility>

// A control that sends its help text (the component's own) to one listener when the mouse
// enters it and the empty text, which clears the status line, when the mouse leaves. The
// control's own enter and exit handling is not called: for a button it would change the over
// state, for a slider it only serves the value pop-up. The control never takes the keyboard
// focus.
template <typename Control> class QVHoverHelp : public Control, public juce::ActionBroadcaster
{
public:
    template <typename... ControlArguments>
    explicit QVHoverHelp(juce::ActionListener& listener, ControlArguments&&... controlArguments)
        : Control(std::forward<ControlArguments>(controlArguments)...), helpTextListener(&listener)
    {
        addActionListener(helpTextListener);
        makeFocusless(*this);
    }

    ~QVHoverHelp() override { removeActionListener(helpTextListener); }

    void mouseEnter(const juce::MouseEvent&) override { sendActionMessage(this->getHelpText()); }
    void mouseExit(const juce::MouseEvent&) override { sendActionMessage(juce::String()); }

private:
    juce::ActionListener* const helpTextListener;

    JUCE_DECLARE_NON_COPYABLE(QVHoverHelp)
};
