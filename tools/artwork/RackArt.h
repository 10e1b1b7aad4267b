#pragma once

#include "PictureSet.h"

namespace artwork
{

// The rack itself: the frame with its ears, the top panel with the rack's
// gain knobs and switches, the unit-selection plates and two empty slots
// where the unit faces go.
class RackArt
{
public:
    static constexpr int width = 2100;
    static constexpr int height = 564;
    // The editor centres the 564-pixel background in its 574 pixels.
    static constexpr int editorOffsetY = 5;

    juce::Image paintBare() const;

    void addPictures(PictureSet& pictures) const;
};

} // namespace artwork
