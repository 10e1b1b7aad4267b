#pragma once

#include "PictureSwitch.h"

// DIP switch 6 of the Ostrine face (Vintage Tubes): the off frame of its strip above the on frame.
class OstrineSwitch6 : public PictureSwitch
{
public:
    OstrineSwitch6(juce::AudioProcessorValueTreeState& tree, juce::StringRef parameterID,
                   juce::ActionListener& listener);
};
