#pragma once

#include "PictureSwitch.h"

// The bypass switch of the whole rack, attached to the host's bypass parameter, so the host's
// own bypass moves it too.
class RackBypass : public PictureSwitch
{
public:
    RackBypass(juce::AudioProcessorValueTreeState& tree, juce::StringRef parameterID,
               juce::ActionListener& listener);
};
