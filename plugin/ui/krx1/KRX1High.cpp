/*
 * Builds the high knob from its embedded filmstrip on the default 10 x 10 grid, with help text
 * "High".
 */
#include "KRX1High.h"

#include <BinaryData.h>

KRX1High::KRX1High(juce::AudioProcessorValueTreeState& tree, juce::StringRef parameterID,
                   juce::ActionListener& listener)
    : FilmstripKnob(tree, parameterID, listener,
                    {BinaryData::High_Square_png, BinaryData::High_Square_pngSize}, "High")
{
}
