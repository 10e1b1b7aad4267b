#pragma once

#include <juce_core/juce_core.h>

// The help text of a unit's on/off footswitch in a given state (on: the unit runs).
inline juce::String unitStateText(bool unitRuns)
{
    return unitRuns ? "Unit ON" : "Unit OFF";
}
