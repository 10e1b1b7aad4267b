#pragma once

#include "FilmstripKnob.h"

// The KRX-1 face's low (bass) tone knob: one frame of its 10 x 10 filmstrip by position.
class KRX1Low : public FilmstripKnob
{
public:
    KRX1Low(juce::AudioProcessorValueTreeState& tree, juce::StringRef parameterID,
            juce::ActionListener& listener);
};
