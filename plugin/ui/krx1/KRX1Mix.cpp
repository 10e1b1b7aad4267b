/*
 * Builds the mix knob from its embedded filmstrip on the default 10 x 10 grid, with help text
 * "Mix".
 */
#include "KRX1Mix.h"

#include <BinaryData.h>

KRX1Mix::KRX1Mix(juce::AudioProcessorValueTreeState& tree, juce::StringRef parameterID,
                 juce::ActionListener& listener)
    : FilmstripKnob(tree, parameterID, listener, {BinaryData::Mix_Square_png, BinaryData::Mix_Square_pngSize},
                    "Mix")
{
}
