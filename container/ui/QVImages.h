#pragma once

#include "QVImageStore.h"

#include <juce_graphics/juce_graphics.h>

// The frame's pictures, each decoded once and shared while anything shows it.
class QVImages
{
public:
    static juce::Image load(const char* data, int size) { return QVImageStore::get(data, size); }

    // Width over height; 0 for a picture that did not load, so that a layout built on it
    // gives the picture no room rather than an undefined size.
    static double aspectRatio(const juce::Image& image)
    {
        return image.isValid() && image.getHeight() > 0
                   ? static_cast<double>(image.getWidth()) / static_cast<double>(image.getHeight())
                   : 0.0;
    }
};
