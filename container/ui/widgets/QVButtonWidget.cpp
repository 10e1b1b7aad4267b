#include "QVButtonWidget.h"

#include "QVSwitchAccessibilityHandler.h"

QVButtonWidget::QVButtonWidget(juce::ActionListener& listener) : QVHoverHelp(listener, juce::String()) {}

template <typename Handling> void QVButtonWidget::asUserClick(Handling&& handling)
{
    // What a click runs may delete the switch.
    const juce::Component::SafePointer<QVButtonWidget> alive(this);
    userClick = true;
    stateBeforeClick = getToggleState();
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

// A client's toggle is the user's click, made at once.
std::unique_ptr<juce::AccessibilityHandler> QVButtonWidget::createAccessibilityHandler()
{
    return std::make_unique<QVSwitchAccessibilityHandler>(
        *this,
        [this] { asUserClick([this] { setToggleState(!getToggleState(), juce::sendNotification); }); });
}
