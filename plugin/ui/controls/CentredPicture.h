#pragma once

#include <juce_graphics/juce_graphics.h>

// Draws a picture at its natural size (never shrunk, never enlarged), centred in an area: at a
// half-pixel offset when the sizes differ by an odd count, cut by the area's owner when larger.
// A null picture draws nothing.
inline void drawCentredAtNaturalSize(juce::Graphics& g, const juce::Image& picture,
                                     juce::Rectangle<float> area)
{
    if (picture.isValid())
        g.drawImage(picture, area, juce::RectanglePlacement(juce::RectanglePlacement::doNotResize));
}
