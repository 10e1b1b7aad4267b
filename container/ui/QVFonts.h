#pragma once

#include <juce_graphics/juce_graphics.h>

// The frame's Inter typefaces, made from the embedded font data at the first use and kept
// until JUCE shuts down: a font asked for by family name would find only fonts installed on
// the machine.
class QVFonts
{
public:
    static juce::Typeface::Ptr interLight();
    static juce::Typeface::Ptr interLightItalic();
    static juce::Typeface::Ptr interMedium();
    static juce::Typeface::Ptr interBold();

    static juce::Font make(const juce::Typeface::Ptr& typeface, float height)
    {
        return juce::Font(typeface).withHeight(height);
    }
};
