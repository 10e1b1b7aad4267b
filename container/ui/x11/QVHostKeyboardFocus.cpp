#include "QVHostKeyboardFocus.h"

#include "QVX11Window.h"

namespace
{
// A menu or message box of the plug-in: it takes its keys through the window that has the focus
// (JUCE closes a menu as soon as none of its windows has it).
bool aMenuIsOpen()
{
    return juce::ModalComponentManager::getInstance()->getNumModalComponents() > 0;
}
} // namespace

QVHostKeyboardFocus::QVHostKeyboardFocus(juce::Component& windowContent) : content(windowContent)
{
    content.addMouseListener(this, true);
}

QVHostKeyboardFocus::~QVHostKeyboardFocus()
{
    stopTimer();
    content.removeMouseListener(this);
}

void QVHostKeyboardFocus::mouseUp(const juce::MouseEvent&)
{
    // After the control's own mouse handling, which may have opened a menu.
    giveBackUnlessAMenuIsOpen();
}

void QVHostKeyboardFocus::timerCallback()
{
    giveBackUnlessAMenuIsOpen();
}

void QVHostKeyboardFocus::giveBackUnlessAMenuIsOpen()
{
    if (aMenuIsOpen())
    {
        startTimer(menuCheckMilliseconds);
        return;
    }
    stopTimer();

    const QVX11Window window(content);
    if (window.isEmbedded() && window.holdsKeyboardFocus())
        window.giveKeyboardFocusToHost();
}
