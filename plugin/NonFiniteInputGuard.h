#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <bit>
#include <cstdint>

// A NaN or an infinity that reaches a unit's filters stays in them for good; the host's input
// is therefore read as silence wherever a sample is not a finite number. Finite samples, huge
// or subnormal, pass unchanged.
struct NonFiniteInputGuard
{
    static void apply(juce::AudioBuffer<double>& buffer)
    {
        constexpr std::uint64_t exponentBits = 0x7ff0000000000000;
        for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
        {
            auto* samples = buffer.getWritePointer(channel);
            for (int i = 0; i < buffer.getNumSamples(); ++i)
            {
                // All exponent bits set is what NaN and the infinities share.
                const auto finite = (std::bit_cast<std::uint64_t>(samples[i]) & exponentBits) != exponentBits;
                samples[i] = finite ? samples[i] : 0.0;
            }
        }
    }
};
