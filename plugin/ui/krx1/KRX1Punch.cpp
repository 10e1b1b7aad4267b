/*
 * Builds the KRX-1 punch knob from the embedded Punch_square filmstrip, with the fixed help text
 * "Punch".
 */
#include "KRX1Punch.h"

#include <BinaryData.h>

KRX1Punch::KRX1Punch(juce::AudioProcessorValueTreeState& tree, juce::StringRef parameterID,
                     juce::ActionListener& listener)
    : FilmstripKnob(tree, parameterID, listener,
                    {BinaryData::Punch_square_png, BinaryData::Punch_square_pngSize}, "Punch")
{
}
