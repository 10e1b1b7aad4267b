#pragma once

#include "PictureSwitch.h"

// DIP switch 7 of the Ostrine face (Speaker Edge): the off frame of its strip above the on frame.
class OstrineSwitch7 : public PictureSwitch
{
public:
    OstrineSwitch7(juce::AudioProcessorValueTreeState& tree, juce::StringRef parameterID,
                   juce::ActionListener& listener);
};
