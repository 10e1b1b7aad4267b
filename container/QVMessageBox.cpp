#include "QVMessageBox.h"

#include <iostream>

namespace
{
// A host running without a display has no screen to lay a box out on (JUCE would
// dereference a missing display); the text then goes to the standard error stream.
bool hasDisplay()
{
    return juce::Desktop::getInstance().getDisplays().getPrimaryDisplay() != nullptr;
}

void showNativeBox(const juce::String& title, const juce::String& message)
{
    if (!hasDisplay())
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

void askNatively(const juce::String& title, const juce::String& message, const juce::String& confirmText,
                 QVMessageBox::Answer onAnswer)
{
    if (!hasDisplay())
    {
        std::cerr << title << ": " << message << std::endl;
        onAnswer(false);
        return;
    }

    // The OK-and-cancel box reports its first button as 1 on every system, which the general
    // asynchronous box does not.
    juce::AlertWindow::showOkCancelBox(
        juce::MessageBoxIconType::QuestionIcon, title, message, confirmText, "Cancel", nullptr,
        juce::ModalCallbackFunction::create([onAnswer = std::move(onAnswer)](int result)
                                            { onAnswer(result == 1); }));
}
} // namespace

QVMessageBox::Presenter& QVMessageBox::presenter()
{
    static Presenter current{showNativeBox};
    return current;
}

QVMessageBox::Questioner& QVMessageBox::questioner()
{
    static Questioner current{askNatively};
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

void QVMessageBox::ask(const juce::String& title, const juce::String& message,
                       const juce::String& confirmText, Answer onAnswer)
{
    JUCE_ASSERT_MESSAGE_THREAD
    questioner()(title, message, confirmText, std::move(onAnswer));
}
