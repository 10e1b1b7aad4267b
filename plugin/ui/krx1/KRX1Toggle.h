#pragma once

#include "PictureSwitch.h"

// The KRX-1 face's on/off footswitch (on: the unit runs): the thrown switch with its lamp lit
// while on, nothing while off. Its help text names the state it was built in; the editor keeps
// it current.
class KRX1Toggle : public PictureSwitch
{
public:
    KRX1Toggle(juce::AudioProcessorValueTreeState& tree, juce::StringRef parameterID,
               juce::ActionListener& listener);
};
