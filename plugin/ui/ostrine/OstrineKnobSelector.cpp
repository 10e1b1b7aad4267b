/*
 * Builds the Ostrine tone selector as a FilmstripKnob over the three-frame LBN_selector strip,
 * with its own frame mapping and a long drag distance.
 */
#include "OstrineKnobSelector.h"

#include <BinaryData.h>

OstrineKnobSelector::OstrineKnobSelector(juce::AudioProcessorValueTreeState& tree,
                                         juce::StringRef parameterID, juce::ActionListener& listener)
    : FilmstripKnob(tree, parameterID, listener,
                    {BinaryData::LBN_selector_png, BinaryData::LBN_selector_pngSize}, "Tone Selector",
                    selectorStrip())
{
    // A 200-pixel drag spans all three positions, so each step takes about 100 pixels.
    setMouseDragSensitivity(dragPixelsForFullRange);
}

FilmstripLayout OstrineKnobSelector::selectorStrip()
{
    constexpr int highestStep = 2;
    // Proportions 0, 0.5 and 1 give frames 2, 1 and 0; the cast truncates, so 0.99 still gives
    // frame 1 and only exactly 1 reaches the top frame.
    return {1, [](float proportion)
            { return highestStep - static_cast<int>(static_cast<float>(highestStep) * proportion); }};
}
