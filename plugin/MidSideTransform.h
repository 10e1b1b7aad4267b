#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

// Turns left and right into mid and side; being its own inverse, a second pass turns them
// back.
struct MidSideTransform
{
    static void apply(juce::AudioBuffer<double>& buffer)
    {
        constexpr double squareRootOfTwo = 1.4142135623730951;
        auto* first = buffer.getWritePointer(0);
        auto* second = buffer.getWritePointer(1);
        for (int i = 0; i < buffer.getNumSamples(); ++i)
        {
            const auto left = first[i];
            const auto right = second[i];
            first[i] = (left + right) / squareRootOfTwo;
            second[i] = (left - right) / squareRootOfTwo;
        }
    }
};
