#pragma once

#include "PictureSwitch.h"

// The switch that links the two channels' settings; the editor hooks its state changes.
class RackLink : public PictureSwitch
{
public:
    RackLink(juce::AudioProcessorValueTreeState& tree, juce::StringRef parameterID,
             juce::ActionListener& listener);
};
