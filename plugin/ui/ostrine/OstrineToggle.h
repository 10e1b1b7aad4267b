#pragma once

#include "PictureSwitch.h"

// The Ostrine face's footswitch (on: the unit runs): the pressed stomp switch while on, nothing
// while off. Its help text names the state it was built in; the editor keeps it current.
class OstrineToggle : public PictureSwitch
{
public:
    OstrineToggle(juce::AudioProcessorValueTreeState& tree, juce::StringRef parameterID,
                  juce::ActionListener& listener);
};
