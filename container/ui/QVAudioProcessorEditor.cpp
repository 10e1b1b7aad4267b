#include "QVAudioProcessorEditor.h"

#include "QVSettings.h"

#include <cmath>
#include <limits>

namespace
{
int baseHeightFor(const juce::AudioProcessorEditor& pluginEditor)
{
    return static_cast<int>(pluginEditor.getHeight() * QVComponent::defaultHeightRatio);
}
} // namespace

QVAudioProcessorEditor::QVAudioProcessorEditor(QVProcessor& processorToShow,
                                               std::unique_ptr<juce::AudioProcessorEditor> pluginEditor)
    : juce::AudioProcessorEditor(processorToShow), baseWidth(pluginEditor->getWidth()),
      baseHeight(baseHeightFor(*pluginEditor)),
      frame(processorToShow, std::move(pluginEditor), QVComponent::defaultHeightRatio),
      settings(&processorToShow.appProperties)
{
    addAndMakeVisible(frame);

    if (auto* limits = getConstrainer())
    {
        limits->setFixedAspectRatio(static_cast<double>(baseWidth) / static_cast<double>(baseHeight));
        limits->setSizeLimits(baseWidth / 5, baseHeight / 4, (2 * baseWidth) / 3, (2 * baseHeight) / 3);
    }

    auto storedRatio = std::numeric_limits<double>::quiet_NaN();
    if (auto* stored = QVSettings::reloaded(*settings);
        stored != nullptr && stored->containsKey(sizeRatioKey))
        storedRatio = stored->getDoubleValue(sizeRatioKey);
    const auto openingRatio = usableRatio(std::isnan(storedRatio) ? defaultSizeRatio : storedRatio);

    setResizable(true, true);
    const auto openingSize = sizeAt(openingRatio);
    setSize(openingSize.getWidth(), openingSize.getHeight());
    // Opening at the stored ratio changes nothing to store; a stored ratio the window could
    // not use, or none, is replaced at once by the one it opened at.
    if (openingRatio == storedRatio)
        stopTimer();
    else
        storeRatio();
}

QVAudioProcessorEditor::~QVAudioProcessorEditor()
{
    if (isTimerRunning())
        storeRatio();
    QVSettings::saveIfNeeded(*settings);
    // A preset menu left open belongs to this window.
    juce::PopupMenu::dismissAllActiveMenus();
}

double QVAudioProcessorEditor::usableRatio(double storedRatio)
{
    if (!std::isfinite(storedRatio) || storedRatio <= 0.0)
        return defaultSizeRatio;

    const auto* limits = getConstrainer();
    if (limits == nullptr)
        return storedRatio;
    // The ratios at which both sides of the window are within the limits.
    const auto smallest = juce::jmax(static_cast<double>(limits->getMinimumWidth()) / baseWidth,
                                     static_cast<double>(limits->getMinimumHeight()) / baseHeight);
    const auto largest = juce::jmin(static_cast<double>(limits->getMaximumWidth()) / baseWidth,
                                    static_cast<double>(limits->getMaximumHeight()) / baseHeight);
    return juce::jlimit(smallest, largest, storedRatio);
}

juce::Rectangle<int> QVAudioProcessorEditor::sizeAt(double sizeRatio) const
{
    return {juce::roundToInt(baseWidth * sizeRatio), juce::roundToInt(baseHeight * sizeRatio)};
}

void QVAudioProcessorEditor::resized()
{
    // A window of no width has no scale to remember or to draw at.
    if (getWidth() > 0 && baseWidth > 0)
    {
        // The scale follows the width alone.
        frame.setTransform(
            juce::AffineTransform::scale(static_cast<float>(getWidth()) / static_cast<float>(baseWidth)));
        ratio = static_cast<double>(getWidth()) / baseWidth;
        // Each step of a drag starts the wait again.
        startTimer(settleMilliseconds);
    }
    frame.setBounds(0, 0, baseWidth, baseHeight);
}

void QVAudioProcessorEditor::paintOverChildren(juce::Graphics&)
{
    hostWindowSize.windowPainted();
}

void QVAudioProcessorEditor::timerCallback()
{
    storeRatio();
}

void QVAudioProcessorEditor::storeRatio()
{
    stopTimer();
    QVSettings::setAndSave(*settings, sizeRatioKey, ratio);
}
