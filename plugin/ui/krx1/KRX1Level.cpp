/*
 * Builds the level knob from its embedded filmstrip on the default 10 x 10 grid, with help text
 * "Level".
 */
#include "KRX1Level.h"

#include <BinaryData.h>

KRX1Level::KRX1Level(juce::AudioProcessorValueTreeState& tree, juce::StringRef parameterID,
                     juce::ActionListener& listener)
    : FilmstripKnob(tree, parameterID, listener,
                    {BinaryData::Level_Square_png, BinaryData::Level_Square_pngSize}, "Level")
{
}
