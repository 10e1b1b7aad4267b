#include "QVSliderWidget.h"

QVSliderWidget::QVSliderWidget(juce::AudioProcessorValueTreeState&, juce::ActionListener& listener,
                               juce::Slider::SliderStyle style,
                               juce::Slider::TextEntryBoxPosition textBoxPosition)
    : QVHoverHelp(listener, style, textBoxPosition)
{
    onDragStart = [this] { setMouseCursor(juce::MouseCursor::NoCursor); };
    onDragEnd = [this] { setMouseCursor(juce::MouseCursor::NormalCursor); };

    setMouseDragSensitivity(dragPixelsForFullRange);
    setSliderSnapsToMousePosition(false);
}

bool QVSliderWidget::isBeingEditedByUser() const
{
    // A press's gesture stays open while the mouse holds the knob, over turns of the message
    // loop that bring the parameter's values too: inside it only what the mouse's own events
    // set is the user's. Any other gesture opens and closes around the one change it makes.
    if (mouseEventsHandled > 0)
        return userGestures > 0;
    return userGestures > (pressHeld ? 1 : 0);
}

// A double-click arrives inside the press's own drag notification, so the two nest.
void QVSliderWidget::startedDragging()
{
    ++userGestures;
}

void QVSliderWidget::stoppedDragging()
{
    --userGestures;
}

template <typename Handling> bool QVSliderWidget::asMouseEvent(Handling&& handling)
{
    // What a change runs may delete the knob.
    const juce::Component::SafePointer<QVSliderWidget> alive(this);
    ++mouseEventsHandled;
    handling();
    if (alive == nullptr)
        return false;
    --mouseEventsHandled;
    return true;
}

void QVSliderWidget::mouseDown(const juce::MouseEvent& event)
{
    // A press that drags opens its gesture and holds it (an Alt-click closes its own at once).
    if (asMouseEvent([&] { QVHoverHelp::mouseDown(event); }))
        pressHeld = userGestures > 0;
}

void QVSliderWidget::mouseDrag(const juce::MouseEvent& event)
{
    asMouseEvent([&] { QVHoverHelp::mouseDrag(event); });
}

void QVSliderWidget::mouseUp(const juce::MouseEvent& event)
{
    if (asMouseEvent([&] { QVHoverHelp::mouseUp(event); }))
        pressHeld = false;
}

void QVSliderWidget::mouseDoubleClick(const juce::MouseEvent& event)
{
    asMouseEvent([&] { QVHoverHelp::mouseDoubleClick(event); });
}

void QVSliderWidget::mouseWheelMove(const juce::MouseEvent& event, const juce::MouseWheelDetails& wheel)
{
    asMouseEvent([&] { QVHoverHelp::mouseWheelMove(event, wheel); });
}
