#pragma once

#include "FilmstripKnob.h"

// The rack's output gain knob. Its filmstrip's pictures stand two frames lower than the position's
// frame, so it shows frame 0 up to position index 2 and never its frames 98 and 99.
class RackOut : public FilmstripKnob
{
public:
    static constexpr int framesLower = 2;
    RackOut(juce::AudioProcessorValueTreeState& tree, juce::StringRef parameterID,
            juce::ActionListener& listener);
};
