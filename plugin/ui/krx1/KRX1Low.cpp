/*
 * Builds the low knob from its embedded filmstrip on the default 10 x 10 grid, with help text
 * "Low".
 */
#include "KRX1Low.h"

#include <BinaryData.h>

KRX1Low::KRX1Low(juce::AudioProcessorValueTreeState& tree, juce::StringRef parameterID,
                 juce::ActionListener& listener)
    : FilmstripKnob(tree, parameterID, listener, {BinaryData::Low_Square_png, BinaryData::Low_Square_pngSize},
                    "Low")
{
}
