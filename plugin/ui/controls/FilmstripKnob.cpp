/*
 * Builds a rotary knob drawn from a filmstrip: its own look-and-feel draws the frame for each
 * position, and a slider attachment ties it to one parameter of the tree.
 */
#include "FilmstripKnob.h"

FilmstripKnob::FilmstripKnob(juce::AudioProcessorValueTreeState& tree, juce::StringRef parameterID,
                             juce::ActionListener& listener, EmbeddedImage filmstrip,
                             const juce::String& helpText, FilmstripLayout layout)
    : QVSliderWidget(tree, listener, juce::Slider::RotaryHorizontalVerticalDrag, juce::Slider::NoTextBox),
      sliderLookAndFeel(filmstrip, std::move(layout))
{
    setLookAndFeel(&sliderLookAndFeel);
    sliderAttachment = std::make_unique<juce::AudioProcessorValueTreeState::SliderAttachment>(
        tree, juce::String(parameterID), *this);
    setHelpText(helpText);
}

FilmstripKnob::~FilmstripKnob()
{
    // Detached first because the look-and-feel member is destroyed before the slider base that
    // still points to it.
    setLookAndFeel(nullptr);
    sliderAttachment.reset();
}
