/*
 * Builds the Ostrine large knob from the embedded knob1 filmstrip; its help text is computed once
 * here by ostrineHelpText from the parameter's name.
 */
#include "OstrineKnob1.h"

#include "OstrineHelpText.h"

#include <BinaryData.h>

OstrineKnob1::OstrineKnob1(juce::AudioProcessorValueTreeState& tree, juce::StringRef parameterID,
                           juce::ActionListener& listener)
    : FilmstripKnob(tree, parameterID, listener, {BinaryData::knob1_png, BinaryData::knob1_pngSize},
                    ostrineHelpText(tree, parameterID))
{
}
