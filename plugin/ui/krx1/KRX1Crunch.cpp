/*
 * Builds the crunch knob from its embedded filmstrip on the default 10 x 10 grid, with help text
 * "Crunch".
 */
#include "KRX1Crunch.h"

#include <BinaryData.h>

KRX1Crunch::KRX1Crunch(juce::AudioProcessorValueTreeState& tree, juce::StringRef parameterID,
                       juce::ActionListener& listener)
    : FilmstripKnob(tree, parameterID, listener,
                    {BinaryData::Crunch_Square_png, BinaryData::Crunch_Square_pngSize}, "Crunch")
{
}
