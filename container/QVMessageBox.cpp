#include "QVMessageBox.h"

#include <iostream>

namespace
{
void showNativeBox(const juce::String& title, const juce::String& message)
{
    // A host running without a display has no screen to lay a box out on (JUCE would
    // dereference a missing display); the text then goes to the standard error stream.
    if (juce::Desktop::getInstance().getDisplays().getPrimaryDisplay() == nullptr)
    {
        std::cerr << title << ": " << message << std::endl;
        return;
    }

    const auto options = juce::MessageBoxOptions()
                             .withIconType(juce::MessageBoxIconType::InfoIcon)
                             .withTitle(title)
                             .withMessage(message)
                             .withButton("OK");
    juce::NativeMessageBox::showAsync(options, [](int) {});
}
} // namespace

QVMessageBox::Presenter& QVMessageBox::presenter()
{
    static Presenter current{showNativeBox};
    return current;
}

void QVMessageBox::show(const juce::String& title, const juce::String& message)
{
    // Some hosts create the plug-in, and so run its start-up, away from the message thread;
    // windows are only ever made on that thread.
    if (auto* messageManager = juce::MessageManager::getInstanceWithoutCreating();
        messageManager != nullptr && !messageManager->isThisTheMessageThread())
    {
        juce::MessageManager::callAsync([title, message] { presenter()(title, message); });
        return;
    }
    presenter()(title, message);
}

QVMessageBox::ScopedPresenter::ScopedPresenter(Presenter replacement)
    : previous(std::exchange(presenter(), std::move(replacement)))
{
}

QVMessageBox::ScopedPresenter::~ScopedPresenter()
{
    presenter() = std::move(previous);
}
