#pragma once

#include "PictureSwitch.h"

// DIP switch 2 of the Ostrine face (Mid-Boost II): the off frame of its strip above the on frame.
class OstrineSwitch2 : public PictureSwitch
{
public:
    OstrineSwitch2(juce::AudioProcessorValueTreeState& tree, juce::StringRef parameterID,
                   juce::ActionListener& listener);
};
