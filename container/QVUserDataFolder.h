#pragma once

#include <juce_core/juce_core.h>

// The per-user folder holding the settings, the favourites and the user presets.
class QVUserDataFolder
{
public:
    static juce::File get();
};
