#pragma once

#include "FilmstripKnob.h"

// The KRX-1 face's output level knob: one frame of its 10 x 10 filmstrip by position.
class KRX1Level : public FilmstripKnob
{
public:
    KRX1Level(juce::AudioProcessorValueTreeState& tree, juce::StringRef parameterID,
              juce::ActionListener& listener);
};
