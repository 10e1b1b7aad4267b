#pragma once

#include "FilmstripKnob.h"

// The KRX-1 face's dry/wet mix knob: one frame of its 10 x 10 filmstrip by position.
class KRX1Mix : public FilmstripKnob
{
public:
    KRX1Mix(juce::AudioProcessorValueTreeState& tree, juce::StringRef parameterID,
            juce::ActionListener& listener);
};
