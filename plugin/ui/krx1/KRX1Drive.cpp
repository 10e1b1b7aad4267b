/*
 * Builds the drive knob from its embedded filmstrip on the default 10 x 10 grid, with help text
 * "Drive".
 */
#include "KRX1Drive.h"

#include <BinaryData.h>

KRX1Drive::KRX1Drive(juce::AudioProcessorValueTreeState& tree, juce::StringRef parameterID,
                     juce::ActionListener& listener)
    : FilmstripKnob(tree, parameterID, listener,
                    {BinaryData::Drive_Square_png, BinaryData::Drive_Square_pngSize}, "Drive")
{
}
