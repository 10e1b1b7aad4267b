#pragma once

#include "FilmstripKnob.h"

// The KRX-1 face's drive knob: one frame of its 10 x 10 filmstrip by position.
class KRX1Drive : public FilmstripKnob
{
public:
    KRX1Drive(juce::AudioProcessorValueTreeState& tree, juce::StringRef parameterID,
              juce::ActionListener& listener);
};
