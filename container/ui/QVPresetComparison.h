#pragma once

#include "QVPresetManager.h"

// Tells whether the parameters still match the preset they came from.
class QVPresetComparison
{
public:
    // The preset the live state is compared with: the embedded factory preset named by the
    // state, or the current preset file. Invalid when there is none, or when the file is
    // missing, a folder, or no preset at all (text that is not XML included).
    static juce::ValueTree referencePreset(const QVPresetManager& manager);

    // Compares value by value, position by position over the preset's own elements, each
    // rounded to a thousandth in single precision; "bypass" never counts. A preset without
    // elements matches.
    static bool matches(const juce::ValueTree& preset, const juce::ValueTree& state);
};
