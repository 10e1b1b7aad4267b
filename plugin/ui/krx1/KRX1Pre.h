#pragma once

#include "FilmstripKnob.h"

// The KRX-1 face's pre-amp knob: one frame of its 10 x 10 filmstrip by position.
class KRX1Pre : public FilmstripKnob
{
public:
    KRX1Pre(juce::AudioProcessorValueTreeState& tree, juce::StringRef parameterID,
            juce::ActionListener& listener);
};
