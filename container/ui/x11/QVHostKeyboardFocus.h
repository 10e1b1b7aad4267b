#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// Leaves the keyboard with the host when the user clicks in a window that the host embeds.
//
// JUCE 7.0.5 gives the keyboard focus to its X11 window at every mouse press and keeps the keys
// that no control takes: after a click on a switch, the host's own keys (Space for its
// transport, Ctrl+S to save) went nowhere until the user clicked the host's window. Nothing in
// the window takes keys but an open menu, so once a click is over, and any menu it opened has
// closed, the focus goes back to the host's window.
class QVHostKeyboardFocus final : private juce::MouseListener
{
public:
    // Watches the clicks on the content and everything in it.
    explicit QVHostKeyboardFocus(juce::Component& windowContent);
    ~QVHostKeyboardFocus() override;

    QVHostKeyboardFocus(const QVHostKeyboardFocus&) = delete;
    QVHostKeyboardFocus& operator=(const QVHostKeyboardFocus&) = delete;

private:
    void mouseUp(const juce::MouseEvent&) override;
    void giveBackUnlessAMenuIsOpen();
    void giveBackOnceClosed(juce::Component& menu);

    juce::Component& content;
    juce::Component::SafePointer<juce::Component> watchedMenu;

    JUCE_DECLARE_WEAK_REFERENCEABLE(QVHostKeyboardFocus)
};
