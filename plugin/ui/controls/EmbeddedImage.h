#pragma once

#include <juce_graphics/juce_graphics.h>

// A picture embedded in a resource table: its bytes and their count, as the generated table
// gives them, e.g. EmbeddedImage{BinaryData::INSQUARE_png, BinaryData::INSQUARE_pngSize}.
struct EmbeddedImage
{
    const char* data;
    int size;

    // Decoded once while anything shows it (two controls of one picture share the decoding)
    // and held as a software image, so painting only ever copies pixels. Null when the bytes
    // are no picture.
    juce::Image decode() const;
};
