#pragma once

#include <juce_core/juce_core.h>

// The plug-in's version: stamped on the parameter state (and so on every saved preset) and
// compared with the version the update server publishes.
struct QVVersion
{
    static inline const juce::String current{"1.0.1"};
};
