#include "QVScrollableLabel.h"

#include <cmath>

QVScrollableLabel::QVScrollableLabel() : juce::Label(juce::String(), juce::String()) {}

QVScrollableLabel::~QVScrollableLabel() = default;

int QVScrollableLabel::textWidth() const
{
    return static_cast<int>(std::ceil(getFont().getStringWidthFloat(getText())));
}

int QVScrollableLabel::availableWidth() const
{
    const auto border = getBorderSize();
    return getWidth() - border.getLeft() - border.getRight();
}

bool QVScrollableLabel::isSliding() const
{
    return isOverflowing && scrollProgress > 0.0f;
}

int QVScrollableLabel::getScrollOffset() const
{
    return isSliding() ? static_cast<int>(scrollProgress * static_cast<float>(textWidth() - availableWidth()))
                       : 0;
}

void QVScrollableLabel::paint(juce::Graphics& g)
{
    const auto border = getBorderSize();
    const auto fullWidth = textWidth();
    const auto available = availableWidth();
    isOverflowing = fullWidth > available;

    // While it slides the text is drawn whole, starting left of the border; otherwise it is
    // fitted into the space inside the border.
    const auto offset = getScrollOffset();
    const auto width = isSliding() ? fullWidth : available;

    g.setColour(findColour(backgroundColourId));
    g.fillRoundedRectangle(getLocalBounds().toFloat(), 4.0f);

    g.setColour(findColour(textColourId));
    g.setFont(getFont());
    g.drawFittedText(getText(), border.getLeft() - offset, border.getTop(), width,
                     getHeight() - border.getTop() - border.getBottom(), getJustificationType(), 1, 1.0f);
}

void QVScrollableLabel::mouseEnter(const juce::MouseEvent&)
{
    if (!isOverflowing)
        return;
    // The label may be gone before the delay is over (the editor closed meanwhile).
    juce::Timer::callAfterDelay(scrollDelayMs,
                                [label = juce::Component::SafePointer<QVScrollableLabel>(this)]
                                {
                                    if (label != nullptr)
                                        label->startTimer(scrollIntervalMs);
                                });
}

void QVScrollableLabel::mouseExit(const juce::MouseEvent&)
{
    if (!isOverflowing)
        return;
    scrollProgress = 0.0f;
    repaint();
}

void QVScrollableLabel::timerCallback()
{
    if (isPointerOver() && scrollProgress < 1.0f)
    {
        scrollProgress += scrollStep;
        repaint();
    }
    else
    {
        stopTimer();
    }
}
