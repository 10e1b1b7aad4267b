#include "QVMessageBox.h"

namespace
{
void showNativeBox(const juce::String& title, const juce::String& message)
{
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
