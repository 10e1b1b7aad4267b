#pragma once

#include "PictureSwitch.h"

// DIP switch 8 of the Ostrine face (Close Miking): the off frame of its strip above the on frame.
class OstrineSwitch8 : public PictureSwitch
{
public:
    OstrineSwitch8(juce::AudioProcessorValueTreeState& tree, juce::StringRef parameterID,
                   juce::ActionListener& listener);
};
