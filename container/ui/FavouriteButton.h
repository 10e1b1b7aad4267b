#pragma once

#include "QVFadingImageButton.h"

// The favourite heart of the preset bar: solid while the current preset is a favourite,
// outlined otherwise; a click toggles it.
class FavouriteButton : public QVFadingImageButton
{
public:
    FavouriteButton();

    const juce::Image heartSolidImage;
    const juce::Image heartOutlineImage;
};
