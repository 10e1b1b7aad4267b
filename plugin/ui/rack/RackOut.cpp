#include "RackOut.h"

#include <BinaryData.h>

// Builds the rack output knob from the OUTSQUARE filmstrip, with a knob grid shifted down by
// framesLower and the help text "Rack Out".
RackOut::RackOut(juce::AudioProcessorValueTreeState& tree, juce::StringRef parameterID,
                 juce::ActionListener& listener)
    : FilmstripKnob(tree, parameterID, listener, {BinaryData::OUTSQUARE_png, BinaryData::OUTSQUARE_pngSize},
                    "Rack Out", FilmstripLayout::knobGrid(framesLower))
{
}
