#pragma once

#include "FilmstripKnob.h"

// The KRX-1 face's punch knob: one frame of its 10 x 10 filmstrip by position.
class KRX1Punch : public FilmstripKnob
{
public:
    KRX1Punch(juce::AudioProcessorValueTreeState& tree, juce::StringRef parameterID,
              juce::ActionListener& listener);
};
