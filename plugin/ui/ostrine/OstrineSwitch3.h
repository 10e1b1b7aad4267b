#pragma once

#include "PictureSwitch.h"

// DIP switch 3 of the Ostrine face (Low Drive): the off frame of its strip above the on frame.
class OstrineSwitch3 : public PictureSwitch
{
public:
    OstrineSwitch3(juce::AudioProcessorValueTreeState& tree, juce::StringRef parameterID,
                   juce::ActionListener& listener);
};
