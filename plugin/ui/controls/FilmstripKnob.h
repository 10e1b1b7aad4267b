#pragma once

#include "FilmstripLookAndFeel.h"
#include "QVSliderWidget.h"

#include <memory>

// A knob that shows one frame of its image, attached to one parameter of the tree.
//
// How to use: derive the knob's class and pass its picture, help text and, when it is not the
// plain 10 x 10 grid, its layout; the class is then only its constructor:
//
//     KRX1Drive::KRX1Drive(juce::AudioProcessorValueTreeState& tree, juce::StringRef id,
//                          juce::ActionListener& listener)
//         : FilmstripKnob(tree, id, listener, {BinaryData::Drive_Square_png,
//                         BinaryData::Drive_Square_pngSize}, "Drive")
//     {
//     }
//
// Lay the knob out at exactly one frame's size. Everything else (rotary drag, 625 pixels for
// the range, the hidden cursor while held, the help text on hover, the return to the default
// on a double-click or an Alt-click) comes from the base and the attachment.
class FilmstripKnob : public QVSliderWidget
{
public:
    using SliderLookAndFeel = FilmstripLookAndFeel;

    FilmstripKnob(juce::AudioProcessorValueTreeState& tree, juce::StringRef parameterID,
                  juce::ActionListener& listener, EmbeddedImage filmstrip, const juce::String& helpText,
                  FilmstripLayout layout = FilmstripLayout::knobGrid());

    // The look-and-feel is detached before it goes, and the attachment before the slider.
    ~FilmstripKnob() override;

private:
    SliderLookAndFeel sliderLookAndFeel;
    std::unique_ptr<juce::AudioProcessorValueTreeState::SliderAttachment> sliderAttachment;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(FilmstripKnob)
};
