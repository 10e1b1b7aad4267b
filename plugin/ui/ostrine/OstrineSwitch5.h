#pragma once

#include "PictureSwitch.h"

// DIP switch 5 of the Ostrine face (Bright Switch): the off frame of its strip above the on frame.
class OstrineSwitch5 : public PictureSwitch
{
public:
    OstrineSwitch5(juce::AudioProcessorValueTreeState& tree, juce::StringRef parameterID,
                   juce::ActionListener& listener);
};
