#pragma once

#include "FilmstripKnob.h"

// The Ostrine face's small knob (high cut, output trim, mix): one frame of its 10 x 10
// filmstrip by position, with the help text of OstrineKnob1.
class OstrineKnob2 : public FilmstripKnob
{
public:
    OstrineKnob2(juce::AudioProcessorValueTreeState& tree, juce::StringRef parameterID,
                 juce::ActionListener& listener);
};
