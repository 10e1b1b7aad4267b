#pragma once

#include "PictureSwitch.h"

// DIP switch 4 of the Ostrine face (Clean Amp): the off frame of its strip above the on frame.
class OstrineSwitch4 : public PictureSwitch
{
public:
    OstrineSwitch4(juce::AudioProcessorValueTreeState& tree, juce::StringRef parameterID,
                   juce::ActionListener& listener);
};
