/*
 * Looks the parameter up by ID and returns its name cut to length, or an empty string.
 */
#include "ParameterName.h"

juce::String parameterName(const juce::AudioProcessorValueTreeState& tree, juce::StringRef parameterID,
                           int maximumLength)
{
    if (const auto* parameter = tree.getParameter(parameterID))
        return parameter->getName(maximumLength);
    return {};
}
