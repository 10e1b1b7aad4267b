/*
 * Builds the buzz knob from its embedded filmstrip on the default 10 x 10 grid, with help text
 * "Buzz".
 */
#include "KRX1Buzz.h"

#include <BinaryData.h>

KRX1Buzz::KRX1Buzz(juce::AudioProcessorValueTreeState& tree, juce::StringRef parameterID,
                   juce::ActionListener& listener)
    : FilmstripKnob(tree, parameterID, listener,
                    {BinaryData::Buzz_Square_png, BinaryData::Buzz_Square_pngSize}, "Buzz")
{
}
