#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

// An Ostrine control's help text: its parameter's name without the leading "Ostrine 1: " or
// "Ostrine 2: ", cut by count as every Ostrine name starts so.
juce::String ostrineHelpText(const juce::AudioProcessorValueTreeState& tree, juce::StringRef parameterID);
