/*
 * Derives an Ostrine control's help text by cutting a fixed-length prefix from its parameter's
 * name.
 */
#include "OstrineHelpText.h"

#include "ParameterName.h"

juce::String ostrineHelpText(const juce::AudioProcessorValueTreeState& tree, juce::StringRef parameterID)
{
    constexpr int nameLength = 50;
    constexpr int prefixLength = 11; // "Ostrine 1: "
    // Fetches up to 50 characters of the name, then drops the first 11, so "Ostrine 2: Mix"
    // becomes "Mix".
    return parameterName(tree, parameterID, nameLength).substring(prefixLength);
}
