#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

// A NaN or an infinity that reaches a unit's filters stays in them for good; the host's input
// is therefore read as silence wherever a sample is not a finite number. Finite samples, huge
// or subnormal, pass unchanged.
struct NonFiniteInputGuard
{
    static void apply(juce::AudioBuffer<double>& buffer)
    {
        for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
        {
            auto* samples = buffer.getWritePointer(channel);
            for (int i = 0; i < buffer.getNumSamples(); ++i)
            {
                // x − x is 0 for every finite x, huge or subnormal, and NaN for NaN and the
                // infinities; a comparison rather than a branch lets the loop run on whole
                // registers.
                samples[i] = samples[i] - samples[i] == 0.0 ? samples[i] : 0.0;
            }
        }
    }
};
