#pragma once

#include "FavouriteButton.h"
#include "PresetLabel.h"
#include "QVPresetArrow.h"

// The preset bar in the header: the favourite heart, the preset name with its menu, and
// the previous and next arrows, on a background picture. The arrows and the menu work
// through the label's copy of the preset manager, the heart through the processor's.
class QVPresetPanel : public juce::Component
{
public:
    explicit QVPresetPanel(QVPresetManager& processorPresetManager);

    void paint(juce::Graphics& g) override;
    void resized() override;

    // The background picture's width over its height: the header sizes the bar by it.
    double getBackgroundAspectRatio() const;

    // What a click on the heart does (the click has already flipped its state).
    void toggleFavourite();
    // Shows whether the current preset is a favourite, without notifying anyone.
    void updateFavouriteButton();

    const juce::Image backgroundImage;
    ArrowUp arrowUp;
    ArrowDown arrowDown;
    FavouriteButton favouriteButton;
    PresetLabel presetLabel;
    QVPresetManager& presetManager;
};
