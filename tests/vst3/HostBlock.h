/*
 * Builds a VST3 ProcessData for one input bus and one output bus whose channel buffers it owns, so
 * a test can hand a block to a processor and read back what it wrote. The constructor takes the
 * input channels, sizes the output from them, then points the pointer arrays, the bus descriptions
 * and ProcessData at those buffers; noise and slice make input signals for it. Because data holds
 * addresses inside the object, the object must stay where it was built and its vectors must not be
 * resized.
 */
#pragma once

#include <pluginterfaces/vst/ivstaudioprocessor.h>

#include <cstdint>
#include <utility>
#include <vector>

// One block as a host hands it over: an input and an output bus of `channels` channels each,
// in buffers of its own, sample-sized as the host set the plug-in up.
template <typename Sample> class HostBlock
{
public:
    // Every output channel gets the first input channel's length, with every sample set to 7;
    // empty input gives no channels and zero samples.
    explicit HostBlock(std::vector<std::vector<Sample>> inputChannels)
        : input(std::move(inputChannels)),
          output(input.size(), std::vector<Sample>(input.empty() ? 0 : input.front().size(), Sample(7)))
    {
        for (std::size_t channel = 0; channel < input.size(); ++channel)
        {
            inputPointers.push_back(input[channel].data());
            outputPointers.push_back(output[channel].data());
        }
        inputBus.numChannels = outputBus.numChannels = static_cast<Steinberg::int32>(input.size());
        setChannels(inputBus, inputPointers.data());
        setChannels(outputBus, outputPointers.data());
        // Eight-byte samples mark the block as 64-bit, any other size as 32-bit.
        data.symbolicSampleSize = sizeof(Sample) == 8 ? Steinberg::Vst::kSample64 : Steinberg::Vst::kSample32;
        data.numSamples = input.empty() ? 0 : static_cast<Steinberg::int32>(input.front().size());
        data.numInputs = data.numOutputs = 1;
        data.inputs = &inputBus;
        data.outputs = &outputBus;
    }

    // Copying is deleted because data holds the addresses of this object's buses and pointer
    // arrays; with no move declared either, a HostBlock can't be moved.
    HostBlock(const HostBlock&) = delete;
    HostBlock& operator=(const HostBlock&) = delete;

    // numSamples of noise on each channel, the same for the same seed.
    static std::vector<std::vector<Sample>> noise(int channels, int numSamples, std::uint32_t seed)
    {
        std::vector<std::vector<Sample>> signal(static_cast<std::size_t>(channels));
        for (auto& channel : signal)
            for (int i = 0; i < numSamples; ++i)
            {
                // A linear congruential step that wraps at 2^32; the top 24 bits over 2^24 give
                // [0, 1), shifted to [-0.5, 0.5). The seed carries on from one channel to the
                // next, so the second channel doesn't repeat the first.
                seed = seed * 1664525u + 1013904223u;
                channel.push_back(
                    static_cast<Sample>(static_cast<double>(seed >> 8) / double(1 << 24) - 0.5));
            }
        return signal;
    }

    // The part of each channel from `start`, `length` samples long.
    static std::vector<std::vector<Sample>> slice(const std::vector<std::vector<Sample>>& signal, int start,
                                                  int length)
    {
        std::vector<std::vector<Sample>> part;
        // Requires start + length to be within every channel; slice(signal, 64, 1) gives each
        // channel only its sample 64.
        for (const auto& channel : signal)
            part.emplace_back(channel.begin() + start, channel.begin() + start + length);
        return part;
    }

    std::vector<std::vector<Sample>> input;
    std::vector<std::vector<Sample>> output;
    Steinberg::Vst::ProcessData data;

private:
    static void setChannels(Steinberg::Vst::AudioBusBuffers& bus, Sample** channels)
    {
        // if constexpr discards the branch whose field type doesn't match Sample**, which
        // otherwise would not compile.
        if constexpr (sizeof(Sample) == 8)
            bus.channelBuffers64 = channels;
        else
            bus.channelBuffers32 = channels;
    }

    std::vector<Sample*> inputPointers;
    std::vector<Sample*> outputPointers;
    Steinberg::Vst::AudioBusBuffers inputBus;
    Steinberg::Vst::AudioBusBuffers outputBus;
};
