#pragma once

#include "FilmstripKnob.h"

// The KRX-1 face's crunch knob: one frame of its 10 x 10 filmstrip by position.
class KRX1Crunch : public FilmstripKnob
{
public:
    KRX1Crunch(juce::AudioProcessorValueTreeState& tree, juce::StringRef parameterID,
               juce::ActionListener& listener);
};
