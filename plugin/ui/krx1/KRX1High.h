#pragma once

#include "FilmstripKnob.h"

// The KRX-1 face's high (treble) tone knob: one frame of its 10 x 10 filmstrip by position.
class KRX1High : public FilmstripKnob
{
public:
    KRX1High(juce::AudioProcessorValueTreeState& tree, juce::StringRef parameterID,
             juce::ActionListener& listener);
};
