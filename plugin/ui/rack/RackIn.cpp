/*
 * Builds the rack input knob from the embedded INSQUARE filmstrip, with the fixed help text "Rack
 * In".
 */
#include "RackIn.h"

#include <BinaryData.h>

RackIn::RackIn(juce::AudioProcessorValueTreeState& tree, juce::StringRef parameterID,
               juce::ActionListener& listener)
    : FilmstripKnob(tree, parameterID, listener, {BinaryData::INSQUARE_png, BinaryData::INSQUARE_pngSize},
                    "Rack In")
{
}
