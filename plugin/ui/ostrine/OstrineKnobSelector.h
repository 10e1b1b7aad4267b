#pragma once

#include "FilmstripKnob.h"

// The Ostrine face's three-position tone selector: a lever in a slot, drawn from a strip of
// three frames stacked top to bottom as Lead, Normal, Bass. The editor covers it, so it is set
// only through its click zones, the attachment and linking.
class OstrineKnobSelector : public FilmstripKnob
{
public:
    static constexpr int dragPixelsForFullRange = 200;

    OstrineKnobSelector(juce::AudioProcessorValueTreeState& tree, juce::StringRef parameterID,
                        juce::ActionListener& listener);

    // Frame of the strip for a proportional position: the whole part of 2 x position counts
    // the steps up from Bass, and the highest value is the top frame.
    static FilmstripLayout selectorStrip();
};
