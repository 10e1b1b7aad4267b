#pragma once

#include "EmbeddedImage.h"
#include "FilmstripLayout.h"

#include <juce_gui_basics/juce_gui_basics.h>

// The look of a filmstrip knob: draws the frame that the knob's position shows, copied one to
// one from the knob's image onto the knob. Angles, colours and the slider are never read.
// Each knob owns its own (a look-and-feel serves one knob only); see FilmstripKnob.
class FilmstripLookAndFeel : public juce::LookAndFeel_V4
{
public:
    explicit FilmstripLookAndFeel(EmbeddedImage filmstrip,
                                  FilmstripLayout layout = FilmstripLayout::knobGrid());

    void drawRotarySlider(juce::Graphics& g, int x, int y, int width, int height, float sliderPosProportional,
                          float rotaryStartAngle, float rotaryEndAngle, juce::Slider& slider) override;

private:
    const juce::Image filmstripImage;
    const FilmstripLayout layout;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(FilmstripLookAndFeel)
};
