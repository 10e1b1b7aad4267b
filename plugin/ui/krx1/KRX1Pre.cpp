/*
 * Builds the KRX-1 pre-amp knob from the embedded Pre_Square filmstrip, with the fixed help text
 * "Pre-Amp".
 */
#include "KRX1Pre.h"

#include <BinaryData.h>

KRX1Pre::KRX1Pre(juce::AudioProcessorValueTreeState& tree, juce::StringRef parameterID,
                 juce::ActionListener& listener)
    : FilmstripKnob(tree, parameterID, listener, {BinaryData::Pre_Square_png, BinaryData::Pre_Square_pngSize},
                    "Pre-Amp")
{
}
