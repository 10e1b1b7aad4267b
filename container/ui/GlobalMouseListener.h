#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// Closes its owner at the first mouse press anywhere in the application while it is
// registered with the desktop, and unregisters itself then. A press that arrives while
// ignoreNext is set only clears the flag.
template <typename Owner> class GlobalMouseListener : public juce::MouseListener
{
public:
    explicit GlobalMouseListener(Owner& ownerToClose) : owner(ownerToClose) {}

    ~GlobalMouseListener() override { juce::Desktop::getInstance().removeGlobalMouseListener(this); }

    void mouseDown(const juce::MouseEvent&) override
    {
        if (ignoreNext)
        {
            ignoreNext = false;
            return;
        }
        owner.setVisible(false);
        juce::Desktop::getInstance().removeGlobalMouseListener(this);
    }

    Owner& owner;
    bool ignoreNext = true;
};
