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

// A double-click arrives inside the press's own drag notification, so the two nest.
void QVSliderWidget::startedDragging()
{
    ++userGestures;
}

void QVSliderWidget::stoppedDragging()
{
    --userGestures;
}
