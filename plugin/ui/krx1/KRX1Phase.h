#pragma once

#include "PictureSwitch.h"

// The KRX-1 face's phase switch: its lit indicator while on, nothing while off.
class KRX1Phase : public PictureSwitch
{
public:
    KRX1Phase(juce::AudioProcessorValueTreeState& tree, juce::StringRef parameterID,
              juce::ActionListener& listener);

    // Where the indicator sits on the face, in the switch's coordinates, whatever its bounds.
    static inline const juce::Rectangle<float> indicatorArea{8.0f, 8.0f, 15.0f, 16.0f};
    static constexpr int helpTextLength = 25;
};
