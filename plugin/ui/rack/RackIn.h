#pragma once

#include "FilmstripKnob.h"

// The rack's input gain knob: one frame of its INSQUARE filmstrip by position.
class RackIn : public FilmstripKnob
{
public:
    RackIn(juce::AudioProcessorValueTreeState& tree, juce::StringRef parameterID,
           juce::ActionListener& listener);
};
