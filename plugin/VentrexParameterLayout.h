#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

// The rack's 61 automatable parameters in their fixed order. Hosts, stored states and
// presets know them by ID and position: neither may ever change.
class VentrexParameterLayout
{
public:
    static constexpr int versionHint = 0x10001;
    static constexpr int numParameters = 61;

    static juce::AudioProcessorValueTreeState::ParameterLayout create();

    static juce::String gainText(float gain);
    static juce::String toneSelectorText(int value);
    static juce::String stereoModeText(bool midSide);
};
