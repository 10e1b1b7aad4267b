/*
 * Lays out the header's preset bar and connects its parts. The arrows step presets through the
 * label's manager copy, and the heart writes favourites through the processor's manager. Any
 * change of the label's text refreshes the heart.
 */
#include "QVPresetPanel.h"

#include "QVImages.h"
#include "QVPresetNavigator.h"

#include <ContainerBinaryData.h>

QVPresetPanel::QVPresetPanel(QVPresetManager& processorPresetManager)
    : backgroundImage(QVImages::load(ContainerBinaryData::QVHeaderPresetBG_png,
                                     ContainerBinaryData::QVHeaderPresetBG_pngSize)),
      presetLabel(processorPresetManager), presetManager(processorPresetManager)
{
    arrowUp.onClick = [this]
    { QVPresetNavigator::previous(presetLabel.presetManagerCopy, presetLabel.favouritesMode); };
    arrowDown.onClick = [this]
    { QVPresetNavigator::next(presetLabel.presetManagerCopy, presetLabel.favouritesMode); };
    favouriteButton.onClick = [this] { toggleFavourite(); };
    // Every preset change shows up in the label's text, so the heart also follows loads made by
    // the arrows and the menu.
    presetLabel.onTextChange = [this] { updateFavouriteButton(); };

    updateFavouriteButton();

    addAndMakeVisible(favouriteButton);
    addAndMakeVisible(arrowUp);
    addAndMakeVisible(arrowDown);
    addAndMakeVisible(presetLabel);
}

double QVPresetPanel::getBackgroundAspectRatio() const
{
    return QVImages::aspectRatio(backgroundImage);
}

void QVPresetPanel::updateFavouriteButton()
{
    favouriteButton.setToggleState(presetManager.isFavouritePreset(), juce::dontSendNotification);
}

void QVPresetPanel::toggleFavourite()
{
    // Without a preset there is nothing to mark.
    if (presetManager.presetPath.toString().isEmpty())
    {
        // Undoes the flip that the click made, so the heart stays off.
        favouriteButton.setToggleState(false, juce::dontSendNotification);
        return;
    }
    // Rereads the shared favourites file before writing it, so that another instance's
    // entries survive; the heart then shows what the file now holds.
    presetManager.setCurrentPresetFavourite(favouriteButton.getToggleState());
    updateFavouriteButton();
}

void QVPresetPanel::paint(juce::Graphics& g)
{
    if (backgroundImage.isValid())
        g.drawImage(backgroundImage, getLocalBounds().toFloat(), juce::RectanglePlacement::stretchToFit);
}

void QVPresetPanel::resized()
{
    const auto width = getWidth();
    const auto height = getHeight();
    // All sizes scale with the bar height. At 64 pixels the side strips are 84 wide, the margin
    // 14, the gap between the arrows 3 and the bottom trim 1.
    const auto strip = static_cast<int>(height * 1.09375 * 1.2);
    const auto margin = static_cast<int>(height * 0.1875 * 1.2);
    const auto arrowGap = static_cast<int>(height * 0.046875 * 1.2);
    const auto bottomTrim = static_cast<int>(height * 0.015625);

    const auto leftStrip = juce::jmin(width, strip);
    // At a height of 64 the heart becomes 56 × 36 at (14, 14).
    favouriteButton.setBounds(juce::Rectangle<int>(0, 0, leftStrip, height).reduced(margin));

    const auto rest = width - leftStrip;
    const auto rightStrip = juce::jmin(rest, strip);
    auto arrows = juce::Rectangle<int>(width - rightStrip, 0, rightStrip, height - bottomTrim);
    // The arrow strip is split in half, with the down arrow below. Each arrow is pulled back from
    // the middle by the gap.
    auto lower = arrows.removeFromBottom(arrows.getHeight() / 2);
    arrowDown.setBounds(lower.withTrimmedTop(arrowGap));
    arrowUp.setBounds(arrows.withTrimmedBottom(arrowGap));

    // The label fills the space between the strips, less a margin on each side. At a width of 400
    // it starts at x 98 and is 204 wide.
    presetLabel.setBounds(leftStrip + margin, 0, juce::jmax(0, rest - rightStrip - 2 * margin), height);
}
