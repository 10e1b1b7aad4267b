#include "QVButtonWidget.h"

QVButtonWidget::QVButtonWidget(juce::ActionListener& listener) : QVHoverHelp(listener, juce::String()) {}

template <typename Handling> void QVButtonWidget::asUserClick(Handling&& handling)
{
    // What a click runs may delete the switch.
    const juce::Component::SafePointer<QVButtonWidget> alive(this);
    userClick = true;
    handling();
    if (alive != nullptr)
        userClick = false;
}

void QVButtonWidget::mouseUp(const juce::MouseEvent& event)
{
    asUserClick([&] { QVHoverHelp::mouseUp(event); });
}

// Where triggerClick() arrives: an accessibility client's press.
void QVButtonWidget::handleCommandMessage(int commandId)
{
    asUserClick([&] { QVHoverHelp::handleCommandMessage(commandId); });
}
