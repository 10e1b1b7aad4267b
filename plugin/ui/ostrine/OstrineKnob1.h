#pragma once

#include "FilmstripKnob.h"

// The Ostrine face's large knob (presence drive, amplifier drive): one frame of its 10 x 10
// filmstrip by position. Its help text is its parameter's name without the unit-and-channel
// prefix, so both channels' knobs read alike.
class OstrineKnob1 : public FilmstripKnob
{
public:
    OstrineKnob1(juce::AudioProcessorValueTreeState& tree, juce::StringRef parameterID,
                 juce::ActionListener& listener);
};
