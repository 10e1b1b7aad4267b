#include "QVHostKeyboardFocus.h"

#include "QVX11Window.h"

namespace
{
// A menu or message box of the plug-in: it takes its keys through the window that has the focus
// (JUCE closes a menu as soon as none of its windows has it). The top-most, or null.
juce::Component* openMenu()
{
    return juce::ModalComponentManager::getInstance()->getModalComponent(0);
}
} // namespace

QVHostKeyboardFocus::QVHostKeyboardFocus(juce::Component& windowContent) : content(windowContent)
{
    content.addMouseListener(this, true);
}

QVHostKeyboardFocus::~QVHostKeyboardFocus()
{
    content.removeMouseListener(this);
}

void QVHostKeyboardFocus::mouseUp(const juce::MouseEvent&)
{
    // After the control's own mouse handling, which may have opened a menu.
    giveBackUnlessAMenuIsOpen();
}

void QVHostKeyboardFocus::giveBackUnlessAMenuIsOpen()
{
    if (auto* menu = openMenu())
    {
        giveBackOnceClosed(*menu);
        return;
    }

    const QVX11Window window(content);
    if (window.isEmbedded() && window.holdsKeyboardFocus())
        window.giveKeyboardFocusToHost();
}

void QVHostKeyboardFocus::giveBackOnceClosed(juce::Component& menu)
{
    if (&menu == watchedMenu.getComponent())
        return;
    watchedMenu = &menu;
    // At once when it closes, or a key the user presses next goes nowhere. Its own callbacks come
    // first: one of them may open a message box, and JUCE's brings its window forward with the
    // keyboard focus.
    juce::ModalComponentManager::getInstance()->attachCallback(
        &menu, juce::ModalCallbackFunction::create(
                   [self = juce::WeakReference<QVHostKeyboardFocus>(this)](int)
                   {
                       juce::MessageManager::callAsync(
                           [self]
                           {
                               if (auto* focus = self.get())
                                   focus->giveBackUnlessAMenuIsOpen();
                           });
                   }));
}
