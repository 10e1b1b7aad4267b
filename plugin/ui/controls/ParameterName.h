#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

// The name of a parameter of the tree, cut to at most maximumLength characters, as controls
// take it for their help texts; empty when the tree holds no such parameter.
juce::String parameterName(const juce::AudioProcessorValueTreeState& tree, juce::StringRef parameterID,
                           int maximumLength);
