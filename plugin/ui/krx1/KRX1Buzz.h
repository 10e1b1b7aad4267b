#pragma once

#include "FilmstripKnob.h"

// The KRX-1 face's buzz knob: one frame of its 10 x 10 filmstrip by position.
class KRX1Buzz : public FilmstripKnob
{
public:
    KRX1Buzz(juce::AudioProcessorValueTreeState& tree, juce::StringRef parameterID,
             juce::ActionListener& listener);
};
