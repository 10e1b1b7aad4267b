/*
 * Builds the Ostrine small knob from the embedded knob2 filmstrip; its help text is computed once
 * here by ostrineHelpText from the parameter's name.
 */
#include "OstrineKnob2.h"

#include "OstrineHelpText.h"

#include <BinaryData.h>

OstrineKnob2::OstrineKnob2(juce::AudioProcessorValueTreeState& tree, juce::StringRef parameterID,
                           juce::ActionListener& listener)
    : FilmstripKnob(tree, parameterID, listener, {BinaryData::knob2_png, BinaryData::knob2_pngSize},
                    ostrineHelpText(tree, parameterID))
{
}
