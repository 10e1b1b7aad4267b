#pragma once

#include "PictureSwitch.h"

// The Ostrine face's phase switch: its lit indicator while on, nothing while off.
class OstrinePhase : public PictureSwitch
{
public:
    OstrinePhase(juce::AudioProcessorValueTreeState& tree, juce::StringRef parameterID,
                 juce::ActionListener& listener);

    // Where the indicator sits on the face, in the switch's coordinates, whatever its bounds.
    static inline const juce::Rectangle<float> indicatorArea{8.0f, 8.0f, 19.0f, 20.0f};
    static constexpr int helpTextLength = 20;
};
