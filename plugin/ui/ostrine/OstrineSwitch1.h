#pragma once

#include "PictureSwitch.h"

// DIP switch 1 of the Ostrine face (Mid-Boost I): the off frame of its strip above the on frame.
class OstrineSwitch1 : public PictureSwitch
{
public:
    OstrineSwitch1(juce::AudioProcessorValueTreeState& tree, juce::StringRef parameterID,
                   juce::ActionListener& listener);
};
